#!/usr/bin/env bash
# The idle main menu's CPU in a real window on a private X server, next to bare_present showing
# one picture at the same rate through the same platform. Run it on the build `make play` makes:
#   bench/idle_cpu.sh build/game/brontovar build/bench/bare_present
set -euo pipefail

game=${1:?usage: $0 GAME_PROGRAM BARE_PRESENT_PROGRAM [SECONDS]}
bare=${2:?usage: $0 GAME_PROGRAM BARE_PRESENT_PROGRAM [SECONDS]}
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

menu=$(measure Brontovar "$(xh_game_copy "$game")")
reference=$(measure "Brontovar bare" "$bare")
awk -v m="$menu" -v r="$reference" \
    'BEGIN { printf "idle menu %.1f%% of a core, bare present %.1f%%, ratio %.2f\n", m, r, m / r }'
