#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Ploverly needs, when missing. One group per purpose:
#   install-deps.sh        what building and running the trainer and the book tool need (`make run`)
#   install-deps.sh test   that, and what the tests and benchmarks need (`make test`)
#   install-deps.sh fuzz   that, and clang with libFuzzer and the symbolizer (`make fuzz`)
#   install-deps.sh dev    that, and the tools that redraw committed files (tools/)
set -eu

# Compilers and Qt for building the trainer and the book tool; help2man writes their
# manual pages from --help when the whole project is built. The Progress window draws with
# Qt Charts, whose CMake files look for Qt OpenGL's, which Debian does not pull in. The
# puzzle library reads zstd-compressed sources (the Lichess database comes so) with libzstd.
# Qt Linguist's tools (lupdate, lrelease) turn translations/*.ts into the .qm files built
# into the program; qt6-tools-dev holds their CMake package (Qt6LinguistTools).
build="cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev help2man qt6-charts-dev
libqt6opengl6-dev libzstd-dev qt6-l10n-tools qt6-tools-dev"

# What the trainer needs at run time beyond the Qt libraries its build packages bring.
# Liberation Sans: the face with the proportions the windows were laid out for; Qt's SQLite
# driver: the practice history; Qt's own translations: the standard buttons of the dialogs
# (OK, Cancel, …) in the user's language.
runtime="fonts-dejavu-core fonts-liberation2 libqt6sql6-sqlite qt6-translations-l10n"

# The unit tests and the benchmarks.
unit="libgtest-dev libbenchmark-dev"

# The perft benchmark measures the book tool's move generator against Stockfish's.
bench="stockfish"

# The end-to-end test: a private X server, a tray host, and tools to drive and read it.
e2e="xvfb trayer xdotool x11-utils imagemagick"

# The screen-reader test: a private session bus (dbus-run-session is in dbus-daemon), the
# accessibility bus and its registry, and the client library a screen reader reads with.
screen_reader="dbus-daemon at-spi2-core python3-pyatspi"

# The install test: validators of the AppStream metainfo and the desktop entry.
install_check="appstream desktop-file-utils"

# libclang-rt-14-dev holds libFuzzer, which clang pulls in only as a recommendation;
# llvm gives the sanitizers llvm-symbolizer, so that a finding comes with file and line.
fuzz="clang libclang-rt-14-dev llvm"

# tools/make-icons: rsvg-convert draws the PNG sizes of the application icon.
dev="librsvg2-bin"

packages="$build $runtime"
case "${1:-}" in
"") ;;
test) packages="$packages $unit $bench $e2e $screen_reader $install_check" ;;
fuzz) packages="$packages $fuzz" ;;
dev) packages="$packages $dev" ;;
*)
    echo "usage: $0 [test|fuzz|dev]" >&2
    exit 2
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

# apt's own lines (each download, each package unpacked and set up) show that it is
# working. A fresh desktop often runs its automatic updates just after start; wait for
# them rather than fail on the locked package database.
echo "ploverly: installing$missing"
echo "ploverly: updating the package lists"
$sudo apt-get -o DPkg::Lock::Timeout=600 update
echo "ploverly: installing the packages"
# sudo drops the caller's environment, so the front end is set inside it.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
    --no-install-recommends $missing
echo "ploverly: packages installed"
