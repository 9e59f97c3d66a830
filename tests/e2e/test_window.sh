#!/usr/bin/env bash
# The game's window on a real X server: title and size, a black first picture, little CPU while
# idle, and a clean exit both on SIGTERM and on the window manager's close request.
# Usage: test_window.sh GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM
set -euo pipefail

game=${1:?usage: $0 GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM}
XH_CLOSE_TOOL=${2:?usage: $0 GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM}
# shellcheck source=xvfb_harness.sh
source "$(dirname "$0")/xvfb_harness.sh"

xh_init
xh_start_xvfb

xh_start_game "$game"
xh_wait_window Brontovar
read -r width height < <(xh_geometry)
[[ "${width}x${height}" == 800x600 ]] || xh_fail "client area is ${width}x${height}, not 800x600"
xh_focus
sleep 1 # a few frames
xh_screenshot "$XH_WORK/window.png"
brightest=$(xh_brightest "$XH_WORK/window.png")
((brightest == 0)) || xh_fail "the picture is not all black (brightest channel $brightest)"

cpu=$(xh_cpu_percent 3)
xh_log "CPU while idle: ${cpu}% of one core"
# Only a waiting loop that spins comes near a whole core.
awk -v cpu="$cpu" 'BEGIN { exit !(cpu < 90) }' || xh_fail "the idle game uses ${cpu}% of a core"

xh_signal TERM
xh_expect_exit 0 5

xh_start_game "$game"
xh_wait_window Brontovar
xh_close_request
xh_expect_exit 0 5

xh_log "PASS"
