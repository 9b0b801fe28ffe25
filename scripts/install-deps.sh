#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when missing.
# `install-deps.sh test` adds what the end-to-end test drives the trainer with;
# `install-deps.sh fuzz` adds clang with libFuzzer and the symbolizer for `make fuzz`.
set -eu

# The practice history needs Qt's SQLite driver, and the Progress window Qt Charts, whose
# CMake files look for Qt OpenGL's (libqt6opengl6-dev), which Debian does not pull in.
packages="cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
fonts-dejavu-core qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite"
case "${1:-}" in
test)
    # The end-to-end test: a private X server, a tray host, and tools to drive and read it.
    packages="$packages xvfb trayer xdotool x11-utils imagemagick"
    ;;
fuzz)
    # libclang-rt-14-dev holds libFuzzer, which clang pulls in only as a recommendation;
    # llvm gives the sanitizers llvm-symbolizer, so that a finding comes with file and line.
    packages="$packages clang libclang-rt-14-dev llvm"
    ;;
esac

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "ploverly: these packages are missing and I am not root (and there is no sudo):$missing" >&2
    exit 1
fi

echo "ploverly: installing$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing > /dev/null
