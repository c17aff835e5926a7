#!/usr/bin/env bash
# scripts/test.sh [--quick]
# Installs what is missing, builds, and runs every test headless; then the
# sanitizer build runs the tests again and every fuzz target briefly
# (scripts/sanitize.sh). "scripts/test.sh --quick" stops after the first run.
# Both builds take a compiler warning in the project's code as an error.
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
[ $# -le 1 ] || refuse "too many arguments: $*"
[ $# -eq 0 ] || [ "$1" = --quick ] || refuse "unknown argument: $1"
cd "$(dirname "$0")/.."
scripts/deps.sh
export EXAMSIM_WERROR=ON
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "first build and tests: ${SECONDS} s"
if [ "${1:-}" != --quick ]; then
    scripts/sanitize.sh
    echo "whole run: ${SECONDS} s"
fi
