#!/usr/bin/env bash
# tests/desktop_keyboard.sh PROGRAM_FOLDER ROW...
# Where the keys go on a real desktop. The built program runs under an X
# server (Xvfb), a window manager (openbox, click to focus) and another X
# program that takes the keyboard when clicked (xev, which prints every key
# it gets). The candidate acts only by input events from outside (xdotool,
# through XTest). The X server tells which window has the keyboard; the
# screen tells what the program took: a typed answer taken finishes its
# question, and the simulated window shows its red banner.
#
# PROGRAM_FOLDER holds the built program and the sample installation the
# build writes beside it. Each ROW is the name of a row below; every row
# starts the program afresh on a copy of the installation. Exit status 0
# when every row passed.
set -uo pipefail

[ $# -ge 2 ] || { echo "usage: desktop_keyboard.sh PROGRAM_FOLDER ROW..." >&2; exit 2; }
bin=$(cd "$1" && pwd) || exit 2
shift
for tool in Xvfb openbox xdotool xev xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/deps.sh" >&2; exit 1; }
done

# How long a row waits for what it needs (a window shown, the keyboard
# moved, a picture changed): far above any load, as tests/support/testwait.h.
limit=60
work=$(mktemp -d)
started=()
finish() {
    local p
    for p in "${started[@]}"; do
        kill "$p" 2>/dev/null
    done
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap finish EXIT

keys_at() {
    local w
    w=$(xdotool getwindowfocus 2>/dev/null) || {
        echo nothing
        return
    }
    echo "window $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
}
# wait_for WHAT COMMAND...: runs COMMAND until it succeeds; after the limit
# the row fails, saying what it waited for.
wait_for() {
    local what=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        if ((SECONDS >= end)); then
            echo "FAIL: $what (waited ${limit} s; the keyboard is at: $(keys_at))" >&2
            return 1
        fi
        sleep 0.1
    done
}

# --- The desktop -------------------------------------------------------------

# The X server takes the first display free, or with
# EXAMSIM_DESKTOP_DISPLAYS=FIRST-LAST the first free one of those numbers
# (runs that share a machine each keep to their own).
x_started() { test -s "$work/display" || ! kill -0 "$xvfb" 2>/dev/null; }
start_x() {
    Xvfb "$@" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    wait_for "the X server to start" x_started || return 1
    if test -s "$work/display"; then
        started+=($xvfb)
        return 0
    fi
    wait "$xvfb" 2>/dev/null
    return 1
}
if [[ ${EXAMSIM_DESKTOP_DISPLAYS:-} =~ ^([0-9]+)-([0-9]+)$ ]]; then
    x_up=1
    for n in $(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"); do
        [ -e "/tmp/.X$n-lock" ] && continue
        start_x ":$n" && { x_up=0; break; }
    done
    [ "$x_up" -eq 0 ] || { echo "FAIL: no display free in $EXAMSIM_DESKTOP_DISPLAYS" >&2; exit 1; }
else
    start_x || exit 1
fi
export DISPLAY=:$(head -1 "$work/display")
export HOME=$work XDG_CONFIG_HOME=$work/config
# The other program: a window low at the left, clear of the program's. It
# shows before the window manager starts, which takes it over as it starts:
# a window mapped while the manager is still starting may be left to
# itself.
start_other() {
    xev -name other -geometry 300x50+0+730 >>"$work/xev.log" 2>&1 &
    xev_pid=$!
    started+=($xev_pid)
}
start_other
other_window() { xdotool search --name '^other$' 2>/dev/null | head -1; }
other_shown() { [ -n "$(other_window)" ]; }
# On a loaded machine the other program now and then ends before its
# window shows (its log keeps why): started once more, it shows.
other_shown_or_restarted() {
    other_shown && return 0
    if ! kill -0 "$xev_pid" 2>/dev/null; then
        echo "the other program ended before its window showed; starting it again" >&2
        start_other
    fi
    return 1
}
wait_for "the other program's window" other_shown_or_restarted || { cat "$work/xev.log" >&2; exit 1; }
other=$(other_window)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
# Managed: framed by the window manager, and shown.
other_managed() {
    xwininfo -children -id "$other" 2>/dev/null | grep -q 'Parent window id:.*(has no name)' &&
        xwininfo -id "$other" | grep -q 'Map State: IsViewable'
}
wait_for "the window manager to take the other program's window" other_managed || exit 1


focus_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# click_at WINDOW X Y: a click at X, Y inside WINDOW.
click_at() {
    local at x y
    at=$(xwininfo -id "$1") || return 1
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$at")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$at")
    # A pointer held by a grab never arrives: the row fails, it does not hang.
    timeout "$limit" xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
}

# The candidate clicks the other program: it has the keyboard.
# A click the window manager takes while it still starts up is lost: the
# candidate clicks again until the other program has the keyboard.
click_other_until_focused() {
    local tries
    click_at "$other" 150 25
    for tries in $(seq 1 50); do
        focus_on "$other" && return 0
        sleep 0.1
    done
    return 1
}
turn_to_other() {
    wait_for "the other program to have the keyboard" click_other_until_focused
}

# Whether the other program got the key of keysym NAME since the row began.
other_got() { tail -n +"$xev_from" "$work/xev.log" | grep -q "keysym 0x[0-9a-f]*, $1)"; }

# --- The program -------------------------------------------------------------

# start_program NAME=VALUE...: the program started in a fresh copy of the
# installation, with those variables (DATA=tkdata stands for EXAMSIM_DATA
# naming the copy's data folder).
runs=0
start_program() {
    runs=$((runs + 1))
    inst=$work/inst$runs
    mkdir "$inst"
    # The program and its pictures are only read: linked where the system
    # can. The records and the sets are written (whole, by renames), and
    # a row's own question is written into the sets: copied.
    local f
    for f in examsim examdata sMenu.sys "$bin"/ico*.CUR; do
        f=$(basename "$f")
        cp -al "$bin/$f" "$inst/" 2>/dev/null || cp -r "$bin/$f" "$inst/"
    done
    mkdir "$inst/tkdata"
    cp -al "$bin/tkdata/." "$inst/tkdata/" 2>/dev/null || cp -r "$bin/tkdata/." "$inst/tkdata/"
    rm -f "$inst"/tkdata/2888*.mxy
    cp "$bin"/tkdata/2888*.mxy "$inst/tkdata/"
    cp -r "$bin/ksdata" "$bin/ver.txt" "$inst/"
    [ -z "${own_records:-}" ] || {
        printf '%s' "$own_records" >"$inst/tkdata/288821.mxy"
        printf '%s' "$own_task" | iconv -f UTF-8 -t GBK >"$inst/tkdata/288871.mxy"
    }
    xev_from=$(($(wc -l <"$work/xev.log") + 1))
    local vars=("QT_QPA_PLATFORM=xcb")
    local v
    for v in "$@"; do
        vars+=("${v/#DATA=tkdata/EXAMSIM_DATA=$inst/tkdata}")
    done
    env "${vars[@]}" "$inst/examsim" >"$work/program$runs.log" 2>&1 &
    program=$!
    started+=($program)
}

program=""
stop_program() {
    [ -n "$program" ] || return 0
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
}

# window NAME: the program's shown window of that title.
window() { xdotool search --all --onlyvisible --pid "$program" --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
# Whether the program's window of that title has the keyboard: asked in one
# go, so that a short demonstration is seen while it has it.
focus_in() {
    local name
    name=$(xdotool getwindowfocus getwindowname 2>/dev/null) && [[ $name =~ ^$1$ ]]
}

# Starts a practice on a question of the first unit at a step, as the
# manual road does; the simulated window and the question bar show.
start_practice() {
    start_program DATA=tkdata EXAMSIM_SET=21 EXAMSIM_QUESTION="$1" EXAMSIM_STEP="$2" \
        EXAMSIM_MODE="${3:-2}"
    wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题
}

# As start_practice, then the candidate clicks the question's text in the
# bar, which gives the keyboard to the simulated window: the rows of other
# roads than the start begin with the keyboard in the exercise.
open_practice() {
    start_practice "$@" &&
        click_at "$(window 试题)" 150 100 &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口
}

# The bar's buttons, from the bar's top left corner.
bar_click() {
    local x y
    case $1 in
    previous) x=29 y=41 ;;
    next) x=91 y=41 ;;
    redo) x=153 y=41 ;;
    select) x=297 y=41 ;;
    end) x=34 y=197 ;;
    demonstration | tip) x=290 y=197 ;; # one place: practice, exam
    ime) x=314 y=223 ;;
    esac
    click_at "$(window 试题)" $x $y
}

# grab TITLE: a picture of the program's window of that title (none when it
# is not shown); import waits for a click when it has no window to take.
grab() {
    local w
    w=$(window "$1")
    [ -n "$w" ] && timeout 20 import -silent -window "$w" png:- 2>/dev/null
}

# The red of the banner "操作成功！" over the simulated window.
banner_shown() {
    local n
    n=$(grab 模拟考试窗口 |
        convert - -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
            -format '%[fx:round(mean*w*h)]' info: 2>/dev/null) || return 1
    [ "${n:-0}" -gt 1000 ]
}
no_banner() { ! banner_shown; }

# A picture of the question bar's caption (question number and state).
caption() {
    grab 试题 | convert - -crop 300x24+30+2 +repage rgb:- 2>/dev/null | md5sum
}
caption_changed() { [ "$(caption)" != "$1" ]; }
# A picture of the question bar below its caption.
bar_picture() {
    grab 试题 | convert - -crop 320x180+5+30 +repage rgb:- 2>/dev/null | md5sum
}
bar_picture_changed() { [ "$(bar_picture)" != "$1" ]; }

# The demonstration's window: the program's window without a title, which
# the system names after the program.
demonstration() { window examsim; }

# The answer of u1q09's typed step (its only one, the zoom): 80, then Enter.
type_80() {
    xdotool type --delay 30 80
    xdotool key Return
}
# The answer of u1q04's typed step: the size, then Enter.
type_28() {
    xdotool type --delay 30 28
    xdotool key Return
}

# records_of N: the records of the first unit's question N, one a line.
records_of() { tr -d '\r' <"$bin/tkdata/288821.mxy" | awk -v n="$1" '/^001/ { q++ } q == n'; }
# task_of N: the task line of the first unit's question N.
task_of() { iconv -f GBK -t UTF-8 "$bin/tkdata/288871.mxy" | tr -d '\r' | sed -n "${1}p"; }

# The home page (not the splash before it, of the same title) has the keys.
home_page_has_keyboard() {
    focus_in 'Nordevik练习系统' &&
        xwininfo -id "$(xdotool getwindowfocus)" 2>/dev/null | grep -q 'Width: 800$'
}

# --- Rows ----------------------------------------------------------------------

# The manual road opened at a typed step while another program has the
# keyboard: the program's start takes it; the answer typed at once is taken.
row_manual_start() {
    turn_to_other &&
        start_practice 4 2 &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_28 &&
        wait_for "the answer to be taken" banner_shown
}

# The home road while another program has the keyboard: the program
# started, the home page takes the keyboard; the candidate opens the units,
# picks the second and clicks 开始练习. The unit is the row's own: u1q09
# alone, whose only step is typed.
start_from_home() {
    own_records=$(records_of 9 | sed 's/$/\r/')$'\n'
    own_task=$(task_of 9)$'\r\n'
    local home before
    turn_to_other &&
        start_program &&
        wait_for "the home page to have the keyboard" home_page_has_keyboard &&
        home=$(xdotool getwindowfocus) &&
        before=$(window_picture 'Nordevik练习系统') &&
        click_at "$home" 235 275 &&
        wait_for "the units" window_picture_changed "$before" 'Nordevik练习系统' &&
        click_at "$home" 90 220 &&
        click_at "$home" 660 522
    local status=$?
    own_records="" own_task=""
    return $status
}

# The home road: the practice opened from the home page takes the answer
# typed at once.
row_home_start() {
    start_from_home &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown
}

# 演示, stopped by Esc: the demonstration has the keyboard, then the
# exercise, which takes the answer typed at once. The question is u1q09,
# whose demonstration types its answer: long enough to be seen.
row_demonstration() {
    open_practice 9 1 &&
        bar_click demonstration &&
        wait_for "the demonstration to have the keyboard" focus_in examsim &&
        xdotool key Escape &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown
}

# 操作提示, then 我想立即看答案 and yes: as 演示.
row_tip_answer() {
    open_practice 9 1 3 &&
        bar_click tip &&
        wait_for "the operation tip" shown '.*模块' &&
        click_at "$(window '.*模块')" 232 311 &&
        wait_for "the question whether to see the answer" focus_in 不建议您立即看答案 &&
        xdotool key y &&
        wait_for "the demonstration to have the keyboard" focus_in examsim &&
        xdotool key Escape &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown
}

# Another program clicked while a demonstration runs: it keeps the keyboard
# when the demonstration ends and the question is loaded again.
row_other_during_demonstration() {
    open_practice 9 1 &&
        bar_click demonstration &&
        wait_for "the demonstration to have the keyboard" focus_in examsim &&
        turn_to_other &&
        wait_for "the demonstration to end by itself" gone examsim &&
        wait_for "the simulated window back" shown 模拟考试窗口 &&
        wait_for "the question bar back" shown 试题 &&
        xdotool type --delay 30 123 &&
        wait_for "the other program to get the keys" other_got 3 &&
        focus_on "$other"
}

# A typed step reached by a button of the bar, the answer typed at once:
# u1q09, whose only step is typed, from the question before or after it,
# or from the selector.
row_by_bar() {
    local from=$1 button=$2 before panel
    open_practice "$from" 1 &&
        before=$(caption) &&
        if [ "$button" = select ]; then
            panel=$(bar_picture) &&
                bar_click select &&
                wait_for "the selector" bar_picture_changed "$panel" &&
                # Question 9, the ninth button of the selector's first row.
                click_at "$(window 试题)" 275 53
        else
            bar_click "$button"
        fi &&
        wait_for "question 9 to show" caption_changed "$before" &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown
}
row_next() { row_by_bar 8 next; }
row_previous() { row_by_bar 10 previous; }
row_select() { row_by_bar 1 select; }

# The question answered, then 重做: it starts again, and takes the answer
# typed at once again.
row_redo() {
    open_practice 9 1 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown &&
        bar_click redo &&
        wait_for "the question to start again" no_banner &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken again" banner_shown
}

# The input-method dialog, closed by Esc: the exercise has the keys again.
row_ime_dialog() {
    open_practice 4 2 &&
        bar_click ime &&
        wait_for "the input-method dialog to have the keyboard" focus_in '.*模块' &&
        xdotool key Escape &&
        wait_for "the dialog to close" gone '.*模块' &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_28 &&
        wait_for "the answer to be taken" banner_shown
}

# The operation tip, closed by Esc: the exercise has the keys again.
row_tip_closed() {
    open_practice 4 2 3 &&
        bar_click tip &&
        wait_for "the operation tip to have the keyboard" focus_in '.*模块' &&
        xdotool key Escape &&
        wait_for "the tip to close" gone '.*模块' &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口
}

# Another program clicked while the exercise is open, then the question's
# typed step laid out by its automatic steps: the other program keeps the
# keys. The question is the row's own: automatic steps on the end screen of
# u1q09 for a while, then u1q09's typed step on its own screen, then the
# end.
row_other_then_automatic_step() {
    local typed end picture s
    typed=$(records_of 9 | sed -n 1p)
    end=$(records_of 9 | sed -n 2p)
    own_records=""
    for s in $(seq 1 15); do
        own_records+=$(printf '%03d' "$s")${end:3:4}8888${end:11}$'\r\n'
    done
    own_records+=016${typed:3}$'\r\n'017${end:3}$'\r\n'
    own_task=$(task_of 9 | sed 's/^\(0109\)02/\117/')$'\r\n'
    open_practice 1 1 &&
        picture=$(window_picture) &&
        turn_to_other &&
        wait_for "the typed step" window_picture_changed "$picture" &&
        xdotool type --delay 30 A &&
        wait_for "the other program to get the keys" other_got A &&
        focus_on "$other"
    local status=$?
    own_records="" own_task=""
    return $status
}
# A picture of the program's window of that title (the simulated window's
# by default).
window_picture() { grab "${1:-模拟考试窗口}" | md5sum; }
window_picture_changed() { [ "$(window_picture "${2:-}")" != "$1" ]; }

# --- Held keys, the switch between programs, modal windows -------------------

# Opens a question as start_practice does, for any set and mode: SET
# QUESTION STEP [EXERCISE [MODE]]; the candidate then clicks the question's
# text in the bar, which gives the keyboard to the simulated window.
open_question() {
    start_program DATA=tkdata EXAMSIM_SET="$1" EXAMSIM_QUESTION="$2" EXAMSIM_STEP="$3" \
        EXAMSIM_EXERCISE="${4:-20}" EXAMSIM_MODE="${5:-2}" &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题 &&
        click_at "$(window 试题)" 150 100 &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口
}

# A key held down is one press. u3q18: Ctrl+Z answers the first step, the
# undo command of the second takes a second Ctrl+Z. Ctrl+Z is held past the
# X server's repeat delay, which then repeats it as the server does (the
# first repeat, to the program, a release and a press).
row_held_key() {
    local picture panel
    if command -v xset >/dev/null; then xset r on; fi
    open_question 23 18 1 &&
        picture=$(window_picture) &&
        xdotool keydown ctrl+z && sleep 1.2 && xdotool keyup ctrl+z &&
        wait_for "the first step answered" window_picture_changed "$picture" &&
        # The pointer onto the bar's 下一题 lights it up: seen, the program
        # has taken every key sent before the move.
        panel=$(bar_picture) &&
        timeout "$limit" xdotool mousemove --sync $(($(window_x 试题) + 91)) $(($(window_y 试题) + 41)) &&
        wait_for "下一题 lit under the pointer" bar_picture_changed "$panel" &&
        { no_banner || { echo "FAIL: the held key answered both steps" >&2; false; }; } &&
        xdotool key ctrl+z &&
        wait_for "the second step answered by the second press" banner_shown
}
window_x() { xwininfo -id "$(window "$1")" | sed -n 's/^ *Absolute upper-left X: *//p'; }
window_y() { xwininfo -id "$(window "$1")" | sed -n 's/^ *Absolute upper-left Y: *//p'; }

# After a click on the bar, the system's switch from the exercise reaches
# the other program, which keeps the keys: the bar is not in the switch
# list, either way round.
row_alt_tab() {
    local key
    for key in alt+Tab alt+shift+Tab; do
        stop_program
        open_question 21 9 1 &&
            xdotool key "$key" &&
            wait_for "the other program to have the keyboard after $key" focus_on "$other" &&
            xev_from=$(($(wc -l <"$work/xev.log") + 1)) &&
            xdotool type --delay 30 42 &&
            wait_for "4 typed to the other program" other_got 4 &&
            wait_for "2 typed to the other program" other_got 2 &&
            focus_on "$other" || return 1
    done
}

viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}
# The window manager's minimise, in the log of xprop -spy: xprop reads the
# state as it takes each change in, so a program quicker than it at
# bringing the window back shows as two changes after the first look.
minimised_seen() {
    grep -q 'window state: Iconic' "$1" || [ "$(grep -c 'window state' "$1")" -ge 3 ]
}
# stays_up TITLE: the program's modal window of that title, minimised by the
# window manager, comes back; a click on the simulated window it blocks
# leaves the keyboard with it. What the window manager made of the window
# is watched as it happens: it may be back before a look would see it gone.
stays_up() {
    local w watch spy
    w=$(window "$1")
    [ -n "$w" ] || { echo "FAIL: no window $1" >&2; return 1; }
    watch=$work/watch-$w.log
    xprop -spy -id "$w" WM_STATE >"$watch" 2>&1 &
    spy=$!
    started+=($spy)
    wait_for "the window manager's state of $1" grep -q 'window state' "$watch" &&
        xdotool windowminimize "$w" &&
        wait_for "$1 minimised" minimised_seen "$watch" &&
        wait_for "$1 back on the screen" viewable "$w" &&
        click_at "$(window 模拟考试窗口)" 60 300 &&
        wait_for "$1 to have the keyboard" focus_in "$1"
    local status=$?
    kill "$spy" 2>/dev/null
    return $status
}

# Every modal window of a mock exam: 重要提示 after 交卷, 操作提示, its
# question 不建议您立即看答案, and the input-method dialog.
row_exam_modals() {
    open_question 21 9 1 0 3 &&
        bar_click end &&
        wait_for "重要提示" shown 重要提示 &&
        stays_up 重要提示 &&
        # 返回考试
        click_at "$(window 重要提示)" 204 158 &&
        wait_for "重要提示 to close" gone 重要提示 &&
        bar_click tip &&
        wait_for "the operation tip" shown '.*模块' &&
        stays_up '.*模块' &&
        click_at "$(window '.*模块')" 232 311 &&
        wait_for "the question whether to see the answer" shown 不建议您立即看答案 &&
        stays_up 不建议您立即看答案 &&
        xdotool key n &&
        wait_for "the question to close" gone 不建议您立即看答案 &&
        xdotool key Escape &&
        wait_for "the tip to close" gone '.*模块' &&
        bar_click ime &&
        wait_for "the input-method dialog" shown '.*模块' &&
        stays_up '.*模块'
}

# --- One window replacing another ------------------------------------------

# Whether the other program got any of the keys named since the row began.
other_got_any() {
    local k
    for k in "$@"; do
        other_got "$k" && return 0
    done
    return 1
}
# nothing_to_other KEY...: none of those keys reached the other program.
nothing_to_other() {
    ! other_got_any "$@" || {
        echo "FAIL: keys typed to the program reached the other program:" \
            "$(tail -n +"$xev_from" "$work/xev.log" | grep -o 'keysym 0x[0-9a-f]*, [^)]*)' | tr '\n' ' ')" >&2
        false
    }
}

# 开始练习 on the home page, the answer typed at once, while the home page
# makes way for the exercise: every key reaches the program, and the
# answer is taken.
row_home_start_typing() {
    start_from_home &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown &&
        nothing_to_other 8 0 Return
}

# 演示, keys typed from the click on, while the exercise makes way for the
# demonstration: none reaches the other program. Esc then stops the
# demonstration, and the exercise takes the answer typed at once.
row_demonstration_typing() {
    open_practice 9 1 &&
        bar_click demonstration &&
        xdotool type --delay 30 123456781234567812345678 &&
        wait_for "the demonstration to have the keyboard" focus_in examsim &&
        nothing_to_other 1 2 3 4 5 6 7 8 &&
        xdotool key Escape &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_80 &&
        wait_for "the answer to be taken" banner_shown &&
        nothing_to_other 1 2 3 4 5 6 7 8 0 Return Escape
}

# The time-up notice: the program's shown window named 系统提示 (the manual
# road knows no module, whose name is the notice's title), or without a name.
notice() {
    xdotool search --all --onlyvisible --pid "$program" --name '^(系统提示)?$' 2>/dev/null | head -1
}
notice_shown() { [ -n "$(notice)" ]; }

# The time-up notice of a mock exam (its minute shortened to 0.1 s: the
# 50 minutes last 5 s) comes while the other program has the keyboard: the
# other program keeps it, and a key typed for it lands there, not in the
# notice.
row_time_up_away() {
    start_program DATA=tkdata EXAMSIM_SET=21 EXAMSIM_QUESTION=9 EXAMSIM_STEP=1 \
        EXAMSIM_EXERCISE=0 EXAMSIM_MODE=3 EXAMSIM_MINUTE_MS=100 &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题 &&
        turn_to_other &&
        { ! notice_shown || { echo "FAIL: the time ran out before the candidate turned away" >&2; false; }; } &&
        wait_for "the time-up notice" notice_shown &&
        focus_on "$other" &&
        xdotool type --delay 30 5 &&
        wait_for "5 typed to the other program" other_got 5 &&
        focus_on "$other" &&
        notice_shown || {
        echo "FAIL: the keyboard is at $(keys_at)" >&2
        false
    }
}

# wrong_listed CODE: the installation's wrong-question list holds the code.
wrong_listed() { tr -d '\r\n' <"$inst/ksdata/288863.mxy" | fold -w4 | grep -qx "$1"; }

# The exam ends at time-up, whoever has the keys: an answer given before it
# counts, one given after the notice came does not. u1q04 answered (28 at
# its second step), the candidate goes on to u1q09 and turns to the other
# program; the notice comes (the 50 minutes last 20 s). The candidate comes
# back, clicks into the exercise's 百分比 box and answers 80 and Enter, then
# answers the notice. The score report lists u1q09 among the wrong
# questions, not u1q04.
row_time_up_answers() {
    local caption n
    start_program DATA=tkdata EXAMSIM_SET=21 EXAMSIM_QUESTION=4 EXAMSIM_STEP=2 \
        EXAMSIM_EXERCISE=0 EXAMSIM_MODE=3 EXAMSIM_MINUTE_MS=400 &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题 &&
        click_at "$(window 试题)" 150 100 &&
        wait_for "the simulated window to have the keyboard" focus_in 模拟考试窗口 &&
        type_28 || return 1
    # 下一题 four times more where the pointer stays (a move to where it is
    # already would wait for a move that never comes).
    caption=$(caption) && bar_click next &&
        wait_for "question 5" caption_changed "$caption" || return 1
    for n in 6 7 8 9; do
        caption=$(caption) && xdotool click 1 &&
            wait_for "question $n" caption_changed "$caption" || return 1
    done
    { ! notice_shown || { echo "FAIL: the time ran out before u1q09 was open" >&2; false; }; } &&
        turn_to_other &&
        wait_for "the time-up notice" notice_shown &&
        focus_on "$other" &&
        # 百分比 in the dialog the question shows
        click_at "$(window 模拟考试窗口)" 939 255 &&
        type_80 || return 1
    # The notice, if it still waits, is answered.
    if notice_shown; then
        click_at "$(notice)" 10 10 && sleep 0.5 && xdotool key Return
    fi
    wait_for "the score report" shown '.*模块' &&
        { ! wrong_listed 0104 || { echo "FAIL: the answer before time-up was not counted" >&2; false; }; } &&
        { wrong_listed 0109 || { echo "FAIL: the answer after the notice was counted" >&2; false; }; }
}

# The bar's 结束 on the manual road ends the program: the process ends and
# lets the installation's lock go, so that the next start on the same
# installation opens its question.
row_manual_end() {
    start_program DATA=tkdata EXAMSIM_SET=20 EXAMSIM_QUESTION=1 EXAMSIM_MODE=2 &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题 &&
        bar_click end || return 1
    # Ended: gone, or a process that has exited and waits to be reaped.
    ended() {
        local state
        state=$(ps -o stat= -p "$program" 2>/dev/null)
        [[ -z $state || $state == Z* ]]
    }
    wait_for "the program to end" ended || return 1
    wait "$program" 2>/dev/null
    QT_QPA_PLATFORM=xcb EXAMSIM_DATA="$inst/tkdata" EXAMSIM_SET=20 EXAMSIM_QUESTION=1 \
        EXAMSIM_MODE=2 "$inst/examsim" >"$work/program$runs-again.log" 2>&1 &
    program=$!
    started+=($program)
    wait_for "the simulated window of the next start" shown 模拟考试窗口 &&
        wait_for "the question bar of the next start" shown 试题
}

# --- One family of windows ---------------------------------------------------

# The other program is the top of the windows shown, the program's and its
# own, in the window manager's stacking (bottom to top).
other_on_top() {
    local id top="" mine
    mine=" $(xdotool search --all --onlyvisible --pid "$program" 2>/dev/null | tr '\n' ' ') "
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
        id=$((id))
        if [ "$id" = "$other" ] || [[ $mine == *" $id "* ]]; then top=$id; fi
    done
    [ "$top" = "$other" ]
}
# After the candidate's turn to the other program: a while later (a window
# of the program took the keys back 0.1-0.3 s after such a turn) the other
# program still has them and is on top, and keys typed for it reach it.
other_keeps_keys() {
    sleep 1.5
    focus_on "$other" || { echo "FAIL: the keyboard went back to $(keys_at)" >&2; return 1; }
    other_on_top || {
        echo "FAIL: a window of the program is over the other program: $(for i in $(xprop -root _NET_CLIENT_LIST_STACKING | sed "s/^[^#]*#//; s/,/ /g"); do echo -n "$((i)):$(xdotool getwindowname $i) "; done) other=$other mine=$(xdotool search --all --onlyvisible --pid "$program" | tr "\n" " ")" >&2
        return 1
    }
    xev_from=$(($(wc -l <"$work/xev.log") + 1))
    xdotool type --delay 30 357 &&
        wait_for "7 typed to the other program" other_got 7 &&
        other_got 3 && other_got 5 && focus_on "$other"
}
# The candidate's turn at once, by a click or by the system's switch.
turn_by() {
    case $1 in
    click) click_at "$other" 150 25 ;;
    alt_tab) xdotool key alt+Tab ;;
    esac
}

# 演示, and at once a turn to the other program: the demonstration plays
# behind it and leaves it the keys.
row_turn_after_demonstration() {
    local how
    for how in click alt_tab; do
        stop_program
        open_practice 9 1 &&
            bar_click demonstration &&
            turn_by "$how" &&
            wait_for "the demonstration" shown examsim &&
            other_keeps_keys || { echo "FAIL: by $how" >&2; return 1; }
    done
}

# 开始练习 on the home page, and at once a turn to the other program: the
# exercise shows behind it and leaves it the keys.
row_turn_after_home_start() {
    local how
    for how in click alt_tab; do
        stop_program
        start_from_home &&
            turn_by "$how" &&
            wait_for "the simulated window" shown 模拟考试窗口 &&
            other_keeps_keys || { echo "FAIL: by $how" >&2; return 1; }
    done
}

# A turn to the other program (a click, the system's switch) while the
# splash shows, held 2 s for the turn to come before the home page: the
# home page that replaces the splash leaves it the keys.
home_page_shown() {
    local w
    # (xwininfo without a window waits for a click on one)
    w=$(window 'Nordevik练习系统') && [ -n "$w" ] &&
        xwininfo -id "$w" 2>/dev/null | grep -q 'Width: 800$'
}
# The program never asks for the keyboard back: a window manager that
# refuses a request marks the window as asking for attention instead.
program_asked_for_keys() {
    local w
    for w in $(xdotool search --all --pid "$program" 2>/dev/null); do
        xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q DEMANDS_ATTENTION && return 0
    done
    return 1
}
row_turn_during_splash() {
    local how
    for how in click alt_tab; do
        stop_program
        start_program EXAMSIM_SPLASH_MS=2000 &&
            wait_for "the splash" shown 'Nordevik练习系统' &&
            { ! home_page_shown || { echo "FAIL: no splash seen" >&2; false; }; } &&
            turn_by "$how" &&
            wait_for "the other program to have the keyboard" focus_on "$other" &&
            { ! home_page_shown || { echo "FAIL: the splash was gone before the turn" >&2; false; }; } &&
            wait_for "the home page" home_page_shown &&
            other_keeps_keys &&
            { ! program_asked_for_keys || { echo "FAIL: the program asked for the keyboard back" >&2; false; }; } ||
            { echo "FAIL: by $how" >&2; return 1; }
    done
}

# Enter held 0.3 s on 不建议您立即看答案 answers 是 once: the
# demonstration it starts plays on, the key's release stops nothing.
row_enter_held_on_question() {
    open_practice 9 1 3 &&
        bar_click tip &&
        wait_for "the operation tip" shown '.*模块' &&
        click_at "$(window '.*模块')" 232 311 &&
        wait_for "the question whether to see the answer" focus_in 不建议您立即看答案 &&
        xdotool keydown Return && sleep 0.3 && xdotool keyup Return &&
        wait_for "the demonstration to have the keyboard" focus_in examsim &&
        sleep 1 &&
        { focus_in examsim || { echo "FAIL: the demonstration stopped" >&2; false; }; }
}

# One switch from a modal dialog (the input-method dialog, 重要提示)
# reaches the other program, which keeps the keys.
row_alt_tab_from_dialogs() {
    local dialog
    for dialog in ime end; do
        stop_program
        open_question 21 9 1 0 3 &&
            bar_click "$dialog" &&
            wait_for "the dialog to have the keyboard" focus_in '(.*模块|重要提示)' &&
            xdotool key alt+Tab &&
            wait_for "the other program to have the keyboard" focus_on "$other" &&
            other_keeps_keys || { echo "FAIL: from the $dialog dialog" >&2; return 1; }
    done
}

# The exercise minimised: the question bar goes with it, over nothing.
row_minimised_exercise() {
    open_practice 9 1 &&
        xdotool windowminimize "$(window 模拟考试窗口)" &&
        wait_for "the exercise minimised" gone 模拟考试窗口 &&
        wait_for "the question bar to go with it" gone 试题
}

# --- Roads between pages and dialogs ------------------------------------------

# The home page's 模拟考试, then the first paper's 开始考试: the log-on.
start_exam_from_home() {
    local home before
    start_program &&
        wait_for "the home page to have the keyboard" home_page_has_keyboard &&
        home=$(xdotool getwindowfocus) &&
        before=$(window_picture 'Nordevik练习系统') &&
        click_at "$home" 535 275 &&
        wait_for "the papers" window_picture_changed "$before" 'Nordevik练习系统' &&
        click_at "$home" 434 175
}
# The log-on's 座位号 box (the log-on fills the screen, its page at the
# top left).
seat_box() { grab '.*模块' | convert - -crop 211x20+341+298 +repage rgb:- 2>/dev/null | md5sum; }
seat_box_is() { [ "$(seat_box)" = "$1" ]; }
# The box once it has lost the keyboard: the same over more than a blink of
# a text cursor.
settled_seat_box() {
    local a b c
    for _ in $(seq 1 "$limit"); do
        a=$(seat_box) && sleep 0.4 && b=$(seat_box) && sleep 0.4 && c=$(seat_box)
        [ "$a" = "$b" ] && [ "$b" = "$c" ] && { echo "$a"; return 0; }
    done
    return 1
}

# 开始考试 with a digit typed at once (at once, and a little later): the
# digit lands in the 座位号 box after its "18". The box is seen once the
# candidate has clicked into the next box (身份证号), then typed again as
# the candidate would have it, "185" over all its text (Ctrl+A): it looks
# the same.
row_logon_typing() {
    local pause seen logon
    for pause in 0 0 0.3; do
        stop_program
        start_exam_from_home &&
            sleep "$pause" && xdotool type 5 &&
            wait_for "the log-on to have the keyboard" focus_in '.*模块' &&
            logon=$(window '.*模块') &&
            click_at "$logon" 500 339 &&
            seen=$(settled_seat_box) &&
            click_at "$logon" 500 308 &&
            xdotool key ctrl+a && xdotool type --delay 30 185 &&
            click_at "$logon" 500 339 &&
            wait_for "the 座位号 box to read as 185 typed into it" seat_box_is "$seen" &&
            nothing_to_other 5 || { echo "FAIL: 5 typed ${pause} s after 开始考试" >&2; return 1; }
    done
}

# The windows that had the keyboard, as the window manager told them
# (xprop -spy), in hexadecimal.
active_windows() { sed -n 's/.*window id # //p' "$1"; }

# A mock exam handed in: 交卷, 确定交卷 on 重要提示 and on the question
# after it, and a digit typed at once. The window manager's active window
# is followed the whole way: never the other program; the digit does not
# land there; the score report shows with the keyboard.
row_exam_to_report() {
    local first second at watch=$work/active.log spy status
    open_question 21 9 1 0 3 &&
        bar_click end &&
        wait_for "重要提示" focus_in 重要提示 || return 1
    first=$(window 重要提示)
    at=$(window_x 重要提示),$(window_y 重要提示)
    xprop -root -spy _NET_ACTIVE_WINDOW >"$watch" 2>&1 &
    spy=$!
    started+=($spy)
    wait_for "the active window watched" grep -q 'window id' "$watch" &&
        # 确定交卷
        click_at "$first" 84 158 &&
        wait_for "the second question" window_changed 重要提示 "$first" &&
        wait_for "the second question to have the keyboard" focus_in 重要提示 &&
        second=$(window 重要提示) &&
        # Its 确定交卷 where the first one's was, under the pointer (a
        # move to where the pointer is would wait for a move that never
        # comes: moved a pixel), clicked once the first click can no longer
        # make a double click with it; or elsewhere.
        if [ "$(window_x 重要提示),$(window_y 重要提示)" = "$at" ]; then
            sleep 1 && timeout "$limit" xdotool mousemove_relative --sync 1 1 click 1
        else
            click_at "$second" 84 158
        fi &&
        xdotool type 5 &&
        wait_for "the score report to have the keyboard" focus_in '.*模块' &&
        sleep 0.5
    status=$?
    kill "$spy" 2>/dev/null
    ((status == 0)) || return 1
    if active_windows "$watch" | grep -qix "$(printf '0x%x' "$other")"; then
        echo "FAIL: the other program was active on the way: $(active_windows "$watch" | tr '\n' ' ')" >&2
        return 1
    fi
    nothing_to_other 5
}
# window_changed TITLE ID: a window of that title shown, other than ID.
window_changed() { local w; w=$(window "$1") && [ -n "$w" ] && [ "$w" != "$2" ]; }

# A click on a window that a modal dialog blocks brings the dialog to the
# front with the keyboard, after a turn to the other program: the
# input-method dialog over a mock exam, the candidate clicks the question
# bar (which never takes the keyboard; it stands folded beside the dialog)
# and then the simulated window.
row_click_blocked_window() {
    local target x y
    open_question 21 9 1 0 3 &&
        bar_click ime &&
        wait_for "the input-method dialog to have the keyboard" focus_in '.*模块' || return 1
    for target in 试题 模拟考试窗口; do
        case $target in
        试题) x=27 y=35 ;;
        *) x=60 y=300 ;;
        esac
        turn_to_other &&
            click_at "$(window "$target")" $x $y &&
            wait_for "the dialog to have the keyboard after a click on $target" focus_in '.*模块' ||
            return 1
    done
}

# The window manager's close (Alt+F4) on the splash, held 2 s: it stays,
# with the keyboard, and the home page comes after it with the keyboard.
row_splash_closed() {
    start_program EXAMSIM_SPLASH_MS=2000 &&
        wait_for "the splash to have the keyboard" focus_in 'Nordevik练习系统' &&
        { ! home_page_shown || { echo "FAIL: no splash seen" >&2; false; }; } &&
        xdotool key alt+F4 &&
        sleep 0.5 &&
        { home_page_shown || focus_in 'Nordevik练习系统' ||
            { echo "FAIL: the splash closed, the keyboard at $(keys_at)" >&2; false; }; } &&
        wait_for "the home page to have the keyboard" home_page_has_keyboard
}

# --- Dragging a window ------------------------------------------------------

# drag_bar SCALE STEPS: the candidate drags the question bar by its caption
# (100, 50) to the left and up, the pointer going there in STEPS moves with
# the button held (one move: a quick drag). The spot grabbed ends under the
# pointer: the bar has moved as far as the pointer has, to a pixel (the
# program's own coordinates at scale 1.5 round).
drag_bar() {
    local scale=$1 steps=$2 x0 y0 px py i x1 y1
    stop_program
    start_program DATA=tkdata EXAMSIM_SET=21 EXAMSIM_QUESTION=1 EXAMSIM_STEP=1 \
        EXAMSIM_MODE=2 QT_SCALE_FACTOR="$scale" &&
        wait_for "the simulated window" shown 模拟考试窗口 &&
        wait_for "the question bar" shown 试题 || return 1
    x0=$(window_x 试题) y0=$(window_y 试题)
    # the caption, left of its number
    px=$((x0 + 150)) py=$((y0 + 16))
    timeout "$limit" xdotool mousemove --sync "$px" "$py" || return 1
    xdotool mousedown 1
    for i in $(seq 1 "$steps"); do
        timeout "$limit" xdotool mousemove --sync $((px - 100 * i / steps)) $((py - 50 * i / steps)) ||
            return 1
        sleep 0.05
    done
    xdotool mouseup 1
    bar_moved() {
        x1=$(window_x 试题) y1=$(window_y 试题)
        ((x1 - x0 <= -99 && x1 - x0 >= -101 && y1 - y0 <= -49 && y1 - y0 >= -51))
    }
    # The moves reach the window manager after the release: given time.
    local end=$((SECONDS + 5))
    until bar_moved; do
        if ((SECONDS >= end)); then
            echo "FAIL: at scale $scale in $steps moves the bar moved by $((x1 - x0)), $((y1 - y0))" \
                "where the pointer moved by -100, -50" >&2
            return 1
        fi
        sleep 0.1
    done
}
row_drag_bar() { drag_bar 1 10 && drag_bar 1 1; }
row_drag_bar_scaled() { drag_bar 1.5 10 && drag_bar 1.5 1; }

# --- Run -----------------------------------------------------------------------

failed=0
for row in "$@"; do
    start=$SECONDS
    # Each row starts as a new candidate: what the program keeps of earlier
    # demonstrations in its settings is the row's own.
    export XDG_CONFIG_HOME=$work/config-$row
    if "row_$row"; then
        echo "PASS: $row ($((SECONDS - start)) s)"
    else
        echo "FAIL: $row ($((SECONDS - start)) s)"
        failed=$((failed + 1))
        # What the screen showed when the row gave up (kept with
        # KEEP_WORK=1).
        timeout 20 import -silent -window root "$work/$row.png" 2>/dev/null
        tail -5 "$work/program$runs.log" 2>/dev/null | sed 's/^/  program: /'
    fi
    stop_program
done
echo "$(($# - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
