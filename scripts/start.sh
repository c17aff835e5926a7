#!/usr/bin/env bash
# scripts/start.sh [program options]
# Installs what is missing, builds, and starts the program on the sample
# question bank. Without a display it runs under a virtual one. Options
# after it go to the program (Qt's own, such as "-style fusion").
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/examsim "$@"
fi
exec build/bin/examsim "$@"
