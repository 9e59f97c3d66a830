#!/usr/bin/env bash
# The game in a real window on a private X server, next to bare_present presenting a picture at the
# same rate through the same platform: the time from launch to the first picture, the CPU of the
# idle main menu (with its tune and without) and of a running battle, and the peak memory of a
# long battle. Run it on the build `make play` makes:
#   bench/window_budget.sh build/game/brontovar build/bench/bare_present [SECONDS] [BATTLE_SECONDS]
# CPU is measured over SECONDS (10), the battle lasts BATTLE_SECONDS (180) of held keys; the
# start-up is timed over five launches of each program, printed shortest first.
set -euo pipefail

usage="usage: $0 GAME_PROGRAM BARE_PRESENT_PROGRAM [SECONDS] [BATTLE_SECONDS]"
game=$(realpath "${1:?$usage}")
bare=$(realpath "${2:?$usage}")
seconds=${3:-10}
battleSeconds=${4:-180}
starts=5
probe=$(realpath "$(dirname "$bare")/../platform/first_present_probe.so")
[[ -f $probe ]] || { echo "no $probe: build the first_present_probe target" >&2; exit 1; }
# shellcheck source=../tests/e2e/xvfb_harness.sh
source "$(dirname "$0")/../tests/e2e/xvfb_harness.sh"

xh_init
xh_start_xvfb

# The most memory the running program has held in RAM so far, in kB.
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$XH_GAME_PID/status"; }

start() {
    xh_start_game "$2"
    xh_wait_window "$1"
    xh_focus
    sleep 2 # past start-up
}

# The figures of the last measurement: CPU in % of one core, peak memory in kB.
cpu=""
peak=""

# The program showing its first screen.
idle() {
    start "$@"
    cpu=$(xh_cpu_percent "$seconds")
    peak=$(peak_kb)
    xh_stop_game
}

# The milliseconds from launch to the first picture of each of STARTS launches, shortest first.
# The probe, loaded into the program, notes when its first picture went through.
launch_times() {
    local program=$1 times=() run
    local launcher=$XH_WORK/launch
    printf '%s\n' '#!/bin/sh' "export LD_PRELOAD=$probe BRONTOVAR_PROBE_OUT=$XH_WORK/first-picture" \
        'BRONTOVAR_PROBE_LAUNCH_NS=$(date +%s%N) exec "$@"' >"$launcher"
    chmod +x "$launcher"
    for run in $(seq "$starts"); do
        rm -f "$XH_WORK/first-picture"
        XH_GAME_CWD=$(dirname "$program") xh_start_game "$launcher" "$program" >/dev/null
        xh_poll 10 test -s "$XH_WORK/first-picture" || xh_fail "$program showed no picture"
        times+=("$(cat "$XH_WORK/first-picture")")
        xh_stop_game
    done
    printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' '
}

# Drives left and right with the gun firing, and presses Enter now and then, which in a battle
# does nothing and after one starts the next from the main menu. Ends by itself with the X server.
drive() {
    while xdotool keydown h keydown a && sleep 1.3 && xdotool keyup a keydown d && sleep 1.3 &&
        xdotool keyup d key Return; do :; done
}

# A battle: the CPU over its first SECONDS, the peak at its end. Its last picture is kept as
# battle-end.png with XH_KEEP=1.
battle() {
    start Brontovar "$1"
    xh_click 400 185 # START GAME
    sleep 2
    drive >/dev/null 2>&1 &
    local driver=$!
    cpu=$(xh_cpu_percent "$seconds")
    sleep $((battleSeconds > seconds ? battleSeconds - seconds : 0))
    xh_screenshot "$XH_WORK/battle-end.png"
    peak=$(peak_kb)
    kill "$driver"
    wait "$driver" 2>/dev/null || true
    xh_stop_game
}

copy=$(xh_game_copy "$game")
bareStarts=$(launch_times "$bare")
gameStarts=$(launch_times "$copy")
idle "Brontovar bare" "$bare"
reference=$cpu referencePeak=$peak
idle Brontovar "$copy"
menu=$cpu menuPeak=$peak
battle "$copy"
fight=$cpu fightPeak=$peak
# The same menu without its tune: the settings' first byte is the music switch.
printf '\0' | dd of="$(dirname "$copy")/Config.cfg" bs=1 seek=0 count=1 conv=notrunc status=none
idle Brontovar "$copy"
quiet=$cpu
echo "launch to first picture, ms, sorted: bare present $bareStarts; game $gameStarts"
awk -v r="$reference" -v m="$menu" -v q="$quiet" -v b="$fight" -v rp="$referencePeak" \
    -v mp="$menuPeak" -v bp="$fightPeak" -v s="$battleSeconds" 'BEGIN {
    printf "CPU, %% of a core: bare present %.1f, idle menu %.1f (%.1f without music), battle %.1f\n", r, m, q, b
    printf "  idle menu / bare present %.2f (%.2f without music)\n", m / r, q / r
    printf "peak memory: bare present %.1f MB, idle menu %.1f MB, battle of %d s %.1f MB\n", rp / 1024, mp / 1024, s, bp / 1024
    printf "  battle above bare present %.1f MB\n", (bp - rp) / 1024 }'
