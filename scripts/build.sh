#!/usr/bin/env bash
# scripts/build.sh
# Configures and builds into ./build (Release with debug info). With
# EXAMSIM_WERROR=ON in the environment a compiler warning fails the build.
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
[ $# -eq 0 ] || refuse "takes no arguments: $1"
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXAMSIM_WERROR="${EXAMSIM_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
