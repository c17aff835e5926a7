#!/usr/bin/env bash
# scripts/deps.sh [sanitize]
# Installs the Debian packages the build, the program and the tests need.
# With "sanitize" also clang, its sanitizer and libFuzzer runtimes and the
# symbolizer for the sanitizer build (scripts/sanitize.sh).
# Does nothing when they are all present already.
set -euo pipefail
source "$(dirname "$0")/args.sh"
answer_help "$@"
[ $# -le 1 ] || refuse "too many arguments: $*"
[ $# -eq 0 ] || [ "$1" = sanitize ] || refuse "unknown argument: $1"
# The Chinese faces are those the sample bank draws its pictures with:
# the interface, 宋体 (the slides' own), 黑体 and 楷体.
packages=(build-essential cmake qt6-base-dev libgl-dev fonts-wqy-microhei fonts-arphic-uming
    fonts-wqy-zenhei fonts-arphic-ukai xvfb xauth
    # The keyboard tests on a real desktop: a window manager, another X
    # program (xev), input events from outside, the screen read back.
    openbox xdotool x11-utils imagemagick)
if [ "${1:-}" = sanitize ]; then
    packages+=(clang libclang-rt-dev llvm)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
