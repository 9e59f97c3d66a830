#!/usr/bin/env bash
# The idle main menu's CPU in a real window on a private X server, with its tune and without,
# next to bare_present showing one picture at the same rate through the same platform. Run it on the build `make play` makes:
#   bench/idle_cpu.sh build/game/brontovar build/bench/bare_present
set -euo pipefail

game=$(realpath "${1:?usage: $0 GAME_PROGRAM BARE_PRESENT_PROGRAM [SECONDS]}")
bare=$(realpath "${2:?usage: $0 GAME_PROGRAM BARE_PRESENT_PROGRAM [SECONDS]}")
seconds=${3:-10}
# shellcheck source=../tests/e2e/xvfb_harness.sh
source "$(dirname "$0")/../tests/e2e/xvfb_harness.sh"

xh_init
xh_start_xvfb

measure() {
    local title=$1 program=$2
    xh_start_game "$program"
    xh_wait_window "$title"
    xh_focus
    sleep 2 # past start-up
    xh_cpu_percent "$seconds"
    xh_stop_game
}

copy=$(xh_game_copy "$game")
menu=$(measure Brontovar "$copy")
# The same menu without its tune: the settings' first byte is the music switch.
printf '\0' | dd of="$(dirname "$copy")/Config.cfg" bs=1 seek=0 count=1 conv=notrunc status=none
quiet=$(measure Brontovar "$copy")
reference=$(measure "Brontovar bare" "$bare")
awk -v m="$menu" -v q="$quiet" -v r="$reference" 'BEGIN {
    printf "idle menu %.1f%% of a core (%.1f%% without music), bare present %.1f%%\n", m, q, r
    printf "ratio %.2f (%.2f without music)\n", m / r, q / r }'
