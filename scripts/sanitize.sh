#!/usr/bin/env bash
# scripts/sanitize.sh
# The sanitizer build: the library, the tools and every test built by clang
# with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-san, the
# whole test suite run there (any sanitizer report fails its test), then
# every fuzz target run briefly on its seed inputs (scripts/fuzz.sh).
# Installs clang and its runtimes when missing. With EXAMSIM_WERROR=ON in the
# environment a compiler warning fails the build.
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
[ $# -eq 0 ] || refuse "takes no arguments: $1"
cd "$(dirname "$0")/.."
scripts/deps.sh sanitize
CXX=clang++ CC=clang cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEXAMSIM_SANITIZE=ON -DEXAMSIM_FUZZ=ON -DEXAMSIM_WERROR="${EXAMSIM_WERROR:-OFF}" >/dev/null
cmake --build build-san -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
ctest --test-dir build-san --output-on-failure -j"$(nproc)" --timeout 900
scripts/fuzz.sh "${EXAMSIM_FUZZ_SECONDS:-20}"
