#!/usr/bin/env bash
# The set-up scripts read their command line before they install, build or
# fuzz anything: --help and -h anywhere print the usage with status 0, and a
# wrong argument stops them with one line on standard error and status 2.
# Each runs from a copy of scripts/ in an empty folder, so that anything it
# wrote or built would show there.
set -uo pipefail
src=$(cd "$(dirname "$0")/../scripts" && pwd)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The programs the scripts install, build and fuzz with stand in for
# themselves on the path: a script that went past its arguments would call
# one, and the call is seen instead of being made.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for program in apt-get sudo dpkg cmake ctest xvfb-run clang clang++ nproc; do
    printf '#!/bin/sh\necho "%s $*" >>"$STUB_CALLS"\nexit 1\n' "$program" >"$stubs/$program"
    chmod +x "$stubs/$program"
done

# Runs one script in a fresh folder; sets rc, out, err and written (what it
# wrote or called).
run() {
    local root
    root=$(mktemp -d)
    cp -r "$src" "$root/scripts"
    (cd "$root" && STUB_CALLS="$root.calls" PATH="$stubs:$PATH" \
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

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "all rows passed"
