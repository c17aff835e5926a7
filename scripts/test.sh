#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the
# sanitizer build runs the tests again and every fuzz target briefly
# (scripts/sanitize.sh). "scripts/test.sh --quick" stops after the first run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "first build and tests: ${SECONDS} s"
if [ "${1:-}" != --quick ]; then
    scripts/sanitize.sh
    echo "whole run: ${SECONDS} s"
fi
