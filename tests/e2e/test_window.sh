#!/usr/bin/env bash
# The game's window on a real X server: a first start makes the settings file and shows the main
# menu, a close request asks "EXIT GAME?" instead of closing, the idle menu uses little CPU, and
# the session's end keeps the settings and ends the game cleanly.
# Usage: test_window.sh GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM
set -euo pipefail

source_game=${1:?usage: $0 GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM}
XH_CLOSE_TOOL=${2:?usage: $0 GAME_PROGRAM X11_CLOSE_REQUEST_PROGRAM}
# shellcheck source=xvfb_harness.sh
source "$(dirname "$0")/xvfb_harness.sh"

orange='#FF9900'

xh_init
xh_start_xvfb
game=$(xh_game_copy "$source_game")
settings=$(dirname "$game")/Config.cfg

xh_start_game "$game"
xh_wait_window Brontovar
read -r width height < <(xh_geometry)
[[ "${width}x${height}" == 800x600 ]] || xh_fail "client area is ${width}x${height}, not 800x600"
xh_focus
xh_wait_drawn
xh_mouse_move 300 180 # the pointer selects what it is over
sleep 1               # a few frames
xh_screenshot "$XH_WORK/menu.png"
# The first button, START GAME, is lit.
lit=$(xh_count_colour "$XH_WORK/menu.png" 260 165 280 30 "$orange")
((lit > 2000)) || xh_fail "the first menu button is not lit ($lit orange pixels)"

[[ -f $settings ]] || xh_fail "no settings file was made"
size=$(stat -c %s "$settings")
((size == 220)) || xh_fail "the settings file holds $size bytes, not 220"
head=$(od -An -tx1 -N4 "$settings" | tr -d ' ')
[[ $head == 01010100 ]] || xh_fail "the settings begin $head, not music, sound and window on"

cpu=$(xh_cpu_percent 3)
xh_log "CPU of the idle menu: ${cpu}% of one core"
# Only a waiting loop that spins comes near a whole core.
awk -v cpu="$cpu" 'BEGIN { exit !(cpu < 90) }' || xh_fail "the idle game uses ${cpu}% of a core"

xh_close_request
sleep 1
xh_game_alive || xh_fail "a close request ended the game"
xh_screenshot "$XH_WORK/exit.png"
yes=$(xh_count_colour "$XH_WORK/exit.png" 335 300 45 30 "$orange")
before=$(xh_count_colour "$XH_WORK/menu.png" 335 300 45 30 "$orange")
((yes > 40 && before < 10)) ||
    xh_fail "no lit YES of \"EXIT GAME?\" after the close request ($before, then $yes orange pixels)"

xh_signal TERM
xh_expect_exit 0 5
size=$(stat -c %s "$settings")
((size == 220)) || xh_fail "the settings file holds $size bytes after the end, not 220"

xh_log "PASS"
