#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The trainer through the accessibility bus a screen reader uses: a private X server, a
# private D-Bus session whose accessibility bus (at-spi2-core) is started on demand, and
# screenreader.py, which reads the trainer with pyatspi while it solves a book with keys.
#
# Usage: screenreader.sh PATH-TO-PLOVERLY
# Needs: Xvfb, xdotool, dbus-run-session, at-spi2-core, python3-pyatspi
# (scripts/install-deps.sh). Prints one "ok - ..." line per check.

set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: $0 PATH-TO-PLOVERLY" >&2
    exit 2
fi
PLOVERLY=$(realpath "$1")
HERE=$(dirname "$(realpath "$0")")

# Debian's Python, whose dist-packages hold pyatspi, whatever python3 comes first in PATH.
PYTHON=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session "$PYTHON"; do
    if ! command -v "$tool" > /dev/null; then
        echo "not ok - $tool is missing: run scripts/install-deps.sh test (or make test)"
        exit 1
    fi
done
if ! "$PYTHON" -c 'import pyatspi' 2> /dev/null || [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
    echo "not ok - pyatspi or at-spi2-core is missing: run scripts/install-deps.sh test (or make test)"
    exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/ploverly-screenreader.XXXXXX")
mkdir -p "$WORK/config/Ploverly" "$WORK/runtime" "$WORK/data" "$WORK/cache"
chmod 700 "$WORK/runtime"
XVFB_PID=''
cleanup() {
    local status=$?
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2> /dev/null || true
        wait "$XVFB_PID" 2> /dev/null || true
    fi
    if ((status == 0)); then
        rm -rf "$WORK"
    else
        echo "# files of the failed run: $WORK"
        [[ -s $WORK/ploverly.log ]] && sed 's/^/#   /' "$WORK/ploverly.log" | tail -20
    fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# -displayfd: Xvfb picks a free display itself and says which.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3> "$WORK/display" \
    > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 500); do
    grep -q '^[0-9]' "$WORK/display" 2> /dev/null && break
    sleep 0.02
done
grep -q '^[0-9]' "$WORK/display" || { echo "not ok - the X server starts"; exit 1; }
echo "ok - the X server starts"

# The stored speed skips the calibration; the face is the modern one, the default. Qt
# shows its accessible tree only when asked: by a screen reader's desktop setting, or so.
printf '[Startup]\nspeed=0.01\n' > "$WORK/config/Ploverly/Ploverly.conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export DISPLAY=:$(head -1 "$WORK/display")
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
export XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The session bus starts the accessibility bus (at-spi-bus-launcher) and its registry
# when the first client asks for them, and ends with them.
dbus-run-session -- "$PYTHON" "$HERE/screenreader.py" "$PLOVERLY" "$WORK" 2> "$WORK/bus.log"
