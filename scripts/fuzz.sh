#!/usr/bin/env bash
# scripts/fuzz.sh [seconds [target...]]
# Runs every fuzz target of the sanitizer build (build-san/fuzzers) for the
# given number of seconds (default 20), starting from its checked-in seed
# inputs in fuzz/seeds/<target>. A crash, a sanitizer report, a hang (an
# input taking over 10 s) or a leak fails the run; the input that did it is
# kept in build-san/fuzz-findings/<target>/. New inputs found on the way go to
# build-san/fuzz-corpus/<target> (kept between runs), never into the seeds.
#   scripts/fuzz.sh 600            ten minutes each
#   scripts/fuzz.sh 600 fuzz_gbk   one target
# Targets that build windows run at tens of inputs a second where the plain
# readers run at thousands: they get four times the time, so that a run
# reaches thousands of their inputs too.
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
seconds=${1:-20}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || refuse "seconds must be a whole number above 0: $seconds"
shift || true
for t in "$@"; do
    [[ $t =~ ^fuzz_[a-z0-9_]+$ ]] || refuse "not a fuzz target's name: $t"
done
cd "$(dirname "$0")/.."
bin=build-san/fuzzers
[ -d "$bin" ] || give_up "no fuzz targets: run scripts/sanitize.sh first"
if [ $# -gt 0 ]; then
    for t in "$@"; do
        [ -x "$bin/$t" ] || refuse "no fuzz target $t in $bin"
    done
    targets=("$@")
else
    mapfile -t targets < <(find "$bin" -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' \
        -printf '%f\n' | sort)
fi
[ ${#targets[@]} -gt 0 ] || give_up "no fuzz targets in $bin"
export QT_QPA_PLATFORM=offscreen
# Allocation stacks of eight frames and no quarantine beyond 16 MiB: reports
# still name the allocating code, and window targets run at twice the speed.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:malloc_context_size=8:max_malloc_fill_size=0:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"

slow=" fuzz_bar fuzz_demo fuzz_homecommands fuzz_homepage fuzz_records fuzz_scorereport fuzz_stepsetup "

run_one() {
    local t=$1 seconds=$2
    case "$slow" in *" $t "*) seconds=$((seconds * 4)) ;; esac
    local corpus=build-san/fuzz-corpus/$t findings=build-san/fuzz-findings/$t
    mkdir -p "$corpus" "$findings"
    local seeds=fuzz/seeds/$t
    [ -d "$seeds" ] || seeds=""
    if build-san/fuzzers/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" $seeds \
        >"build-san/fuzz-$t.log" 2>&1; then
        echo "fuzz $t: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
            "build-san/fuzz-$t.log" | grep -o '[0-9]*$') inputs)"
    else
        echo "fuzz $t: FAILED"
        tail -60 "build-san/fuzz-$t.log"
        return 1
    fi
}
export -f run_one
export slow
printf '%s\n' "${targets[@]}" |
    xargs -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
