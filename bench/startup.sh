#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures against a bare Qt main window with a menu bar and one text label,
# measured in the same run: time from start to the window shown, peak memory, and processor
# use while idle, for the trainer in its modern face (its first start) and in its classic
# one. These need a real X server and a tray, so they are measured from outside the process
# rather than inside Google Benchmark.
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Needs: xvfb trayer xdotool (sh scripts/install-deps.sh e2e installs them).
set -euo pipefail

build=${1:-build}
runs=${2:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
ploverly=$(realpath "$build/src/game/ploverly")
bare=$(realpath "$build/bench/bench_bare_window")

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so that another X server starting at the same moment
# cannot take ours.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 500); do grep -q '^[0-9]' "$work/display" 2>/dev/null && break; sleep 0.01; done
export DISPLAY=:$(head -1 "$work/display")
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.01; done
trayer --edge top --align right --widthtype pixel --width 120 --height 24 --SetDockType true \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do xdotool search --onlyvisible --name '^panel$' >/dev/null 2>&1 && break; sleep 0.01; done
sleep 0.2

mkdir -p "$work/play" "$work/config/Ploverly" "$work/runtime"
chmod 700 "$work/runtime"
cp "$root"/books/pieces*.txt "$work/play/"
printf '[Startup]\nspeed=0.001\n' > "$work/config/Ploverly/Ploverly.conf"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# measure PROGRAM [ARGUMENT...]: prints "start_ms peak_kb idle_percent"
measure() {
    local start pid shown ticks0 ticks1 hz
    hz=$(getconf CLK_TCK)
    start=$(now_ms)
    (cd "$work/play" && exec "$@") >/dev/null 2>&1 &
    pid=$!
    # Bounded: a program that never shows (no tray, another X server on our display) must
    # fail the run rather than hang it.
    until xdotool search --onlyvisible --name '^Ploverly$' >/dev/null 2>&1; do
        if [ $(( $(now_ms) - start )) -gt 30000 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "startup.sh: $1 did not show its window within 30 s" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
        sleep 0.005
    done
    shown=$(now_ms)
    sleep 1
    ticks0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 3
    ticks1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((shown - start)) $peak $(( (ticks1 - ticks0) * 100 / (3 * hz) ))"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# The two programs take turns, so that a change in the machine's load during the run
# weighs on both alike instead of on whichever ran later.
declare -A results time mem idle
for _ in $(seq "$runs"); do
    results[bare]+="$(measure "$bare")"$'\n'
    results[ploverly]+="$(measure "$ploverly")"$'\n'
    results[classic]+="$(measure "$ploverly" --classic)"$'\n'
done
for name in bare ploverly classic; do
    column() { printf '%s' "${results[$name]}" | cut -d' ' -f"$1" | median; }
    time[$name]=$(column 1)
    mem[$name]=$(column 2)
    idle[$name]=$(column 3)
    echo "$name: start to shown ${time[$name]} ms, peak memory ${mem[$name]} kB, idle CPU ${idle[$name]} %"
done
for name in ploverly classic; do
    face=modern
    [[ $name == classic ]] && face=classic
    awk -v a="${time[$name]}" -v b="${time[bare]}" -v f="$face" \
        'BEGIN {printf "%s face: start-up ratio: %.2f (target at most 1.3)\n", f, a / b}'
    awk -v a="${mem[$name]}" -v b="${mem[bare]}" -v f="$face" \
        'BEGIN {printf "%s face: peak memory ratio: %.2f (target at most 1.2)\n", f, a / b}'
    echo "$face face: idle CPU: ${idle[$name]} % (target 0)"
done
