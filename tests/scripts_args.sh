#!/usr/bin/env bash
# The set-up scripts read their command line before they install, build or
# fuzz anything: --help and -h anywhere print the usage with status 0, and a
# wrong argument stops them with one line on standard error and status 2.
# Past their command line, whatever fails stops them with status 1 and a
# line on standard error, whatever status the failing program gave: a caller
# tells a refused command line from a failed build. Each runs from a copy of
# scripts/ in an empty folder, so that anything it wrote or built would show
# there.
set -uo pipefail
src=$(cd "$(dirname "$0")/../scripts" && pwd)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The programs the scripts install, build and fuzz with stand in for
# themselves on the path: a script that went past its arguments would call
# one, and the call is seen instead of being made. Each ends with status 1,
# or the one STUB_<name> gives (STUB_apt_get for apt-get, STUB_clang__ for
# clang++); nproc says 2.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for program in apt-get sudo dpkg cmake ctest xvfb-run clang clang++ nproc; do
    status=STUB_$(tr -c 'a-z0-9\n' '_' <<<"$program")
    say=""
    [ "$program" = nproc ] && say="echo 2"
    printf '#!/bin/sh\necho "%s $*" >>"$STUB_CALLS"\n%s\nexit "${%s:-1}"\n' \
        "$program" "$say" "$status" >"$stubs/$program"
    chmod +x "$stubs/$program"
done

# Runs one script in a fresh folder, after the shell commands of $prepare
# there and with the variables of $with ("NAME=value ..."); sets rc, out, err
# and written (what it wrote or called).
prepare=""
with=""
run() {
    local root
    root=$(mktemp -d)
    cp -r "$src" "$root/scripts"
    (cd "$root" && eval "$prepare")
    read -ra assignments <<<"$with"
    (cd "$root" && env "${assignments[@]}" STUB_CALLS="$root.calls" PATH="$stubs:$PATH" \
        bash "scripts/$1" "${@:2}" >"$root.out" 2>"$root.err")
    rc=$?
    out=$(cat "$root.out")
    err=$(cat "$root.err")
    written=$(cd "$root" && find . -mindepth 1 -not -path './scripts' -not -path './scripts/*')
    written+=$(cd "$root/scripts" && diff -r -q "$src" . 2>&1)
    written+=$(cat "$root.calls" 2>/dev/null)
    rm -rf "$root" "$root.out" "$root.err" "$root.calls"
}

# script | its usage line | its arguments around the help option
help_rows=(
    "build.sh|scripts/build.sh|"
    "deps.sh|scripts/deps.sh [sanitize]|sanitize"
    "sanitize.sh|scripts/sanitize.sh|"
    "test.sh|scripts/test.sh [--quick]|--quick"
    "start.sh|scripts/start.sh [program options]|-style fusion"
    "fuzz.sh|scripts/fuzz.sh [seconds [target...]]|600 fuzz_gbk"
)
for row in "${help_rows[@]}"; do
    IFS='|' read -r script usage others <<<"$row"
    read -ra others <<<"$others"
    for args in "--help" "-h" "${others[*]} --help"; do
        read -ra argv <<<"$args"
        run "$script" "${argv[@]}"
        [ "$rc" -eq 0 ] || fail "$script $args: status $rc"
        [ "$(head -n1 <<<"$out")" = "$usage" ] || fail "$script $args: usage '$(head -n1 <<<"$out")'"
        [ "$(wc -l <<<"$out")" -gt 1 ] || fail "$script $args: no description"
        [ -z "$err" ] || fail "$script $args: error output '$err'"
        [ -z "$written" ] || fail "$script $args: wrote $written"
    done
done

# script | arguments it refuses
refusal_rows=(
    "build.sh|extra"
    "deps.sh|nosuch"
    "deps.sh|sanitize extra"
    "sanitize.sh|--quick"
    "test.sh|--slow"
    "test.sh|--quick extra"
    "fuzz.sh|ten"
    "fuzz.sh|0"
    "fuzz.sh|-5"
    "fuzz.sh|60 ../../bin/sh"
)
for row in "${refusal_rows[@]}"; do
    IFS='|' read -r script args <<<"$row"
    read -ra argv <<<"$args"
    run "$script" "${argv[@]}"
    [ "$rc" -eq 2 ] || fail "$script $args: status $rc"
    [ "$(wc -l <<<"$err")" -eq 1 ] && [[ $err == "$script: "* ]] ||
        fail "$script $args: error output '$err'"
    [ -z "$out" ] || fail "$script $args: output '$out'"
    [ -z "$written" ] || fail "$script $args: wrote $written"
done

# A fuzz target of the sanitizer build that fails, or passes.
stub_target() {
    echo "mkdir -p build-san/fuzzers && printf '#!/bin/sh\nexit $1\n' >build-san/fuzzers/fuzz_stub \
        && chmod +x build-san/fuzzers/fuzz_stub"
}

# script | arguments | stub statuses | prepared in its folder | its status:
# 1 for each failure on its way, with the failing program's own status
# where it has one, and a last line on standard error naming the script; 0
# when it does what it was asked
outcome_rows=(
    "build.sh||STUB_cmake=2||1"
    "deps.sh||STUB_dpkg=1 STUB_apt_get=100 STUB_sudo=100||1"
    "test.sh|--quick|STUB_dpkg=0 STUB_cmake=0 STUB_ctest=8||1"
    "sanitize.sh||STUB_dpkg=0 STUB_cmake=0 STUB_ctest=8||1"
    "start.sh||STUB_dpkg=0 STUB_cmake=2||1"
    "fuzz.sh|5|||1"
    "fuzz.sh|5||mkdir -p build-san/fuzzers|1"
    "fuzz.sh|5||$(stub_target 1)|1"
    "build.sh||STUB_cmake=0||0"
    "deps.sh||STUB_dpkg=0||0"
    "fuzz.sh|5||$(stub_target 0)|0"
)
for row in "${outcome_rows[@]}"; do
    IFS='|' read -r script args with prepare status <<<"$row"
    read -ra argv <<<"$args"
    run "$script" "${argv[@]}"
    what="$script $args ($with; $prepare)"
    [ "$rc" -eq "$status" ] || fail "$what: status $rc, error output '$err'"
    [ "$status" -eq 0 ] || [[ $(tail -n1 <<<"$err") == "$script: "* ]] ||
        fail "$what: error output '$err'"
done
prepare=""
with=""

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "all rows passed"
