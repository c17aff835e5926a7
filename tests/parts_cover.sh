#!/usr/bin/env bash
# A test run in parts runs every case of it in exactly one part: given the
# test executable and its number of parts, each part and then the whole test
# name the cases they would run, running none (tests/support/testparts.h).
# The parts' cases together, each as often as named, are the whole test's
# cases, and the whole test names some.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: parts_cover.sh TEST PARTS" >&2; exit 2; }
test=$1 parts=$2 name=$(basename "$1")
cases() { # the part ("" for the whole test)
    local part=()
    [ -n "$1" ] && part=("EXAMSIM_TEST_PART=$1")
    env "${part[@]}" EXAMSIM_TEST_PART_LIST=1 "$test" 2>&1 >/dev/null | sed -n 's/^testparts: //p'
}
whole=$(cases "" | sort)
together=$(for k in $(seq 1 "$parts"); do cases "$k/$parts"; done | sort)
if [ -z "$whole" ]; then
    echo "FAIL: $name names no case (does its init() ask testparts::ours()?)"
    exit 1
fi
if [ "$whole" != "$together" ]; then
    echo "FAIL: the $parts parts of $name do not run each of its cases once:"
    diff <(echo "$whole") <(echo "$together") |
        sed -n 's/^</  in no part:/p; s/^>/  in a part too often, or no case of the test:/p'
    exit 1
fi
echo "PASS: $name: each case in one of $parts parts"
