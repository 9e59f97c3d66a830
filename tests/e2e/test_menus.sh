#!/usr/bin/env bash
# A player goes through the menus of the real window with the mouse and the keyboard: turns sound
# and music off, types a name, goes back (which saves), looks at the high scores and the help,
# and quits through "EXIT GAME?". The settings file then holds all of it, and the link file of
# the working folder went to the desktop's opener.
# Usage: test_menus.sh GAME_PROGRAM
set -euo pipefail

source_game=${1:?usage: $0 GAME_PROGRAM}
# shellcheck source=xvfb_harness.sh
source "$(dirname "$0")/xvfb_harness.sh"

xh_init
xh_start_xvfb
game=$(xh_game_copy "$source_game")
folder=$(dirname "$game")
settings=$folder/Config.cfg

xh_opener_stand_in
echo "[InternetShortcut]" >"$folder/play.url"

xh_start_game "$game"
xh_wait_window Brontovar
xh_focus
xh_wait_drawn
sleep 0.5

step() {
    xh_log "$1"
    sleep 0.3 # a few frames
}

xh_click 300 245
step "options"
xh_click 530 310
step "sound off"
xh_click 530 265
step "music off"
xh_click 500 360
step "name field"
xh_key w o l f
step "typed"
xh_screenshot "$XH_WORK/options.png"
xh_click 300 450
step "back, saved"

[[ $(od -An -tx1 -N9 "$settings" | tr -d ' ') == 0000010004576f6c66 ]] ||
    xh_fail "the settings begin $(od -An -tx1 -N9 "$settings"), not music and sound off, Wolf"

xh_click 300 300
step "high scores"
xh_screenshot "$XH_WORK/hiscores.png"
xh_key Escape
step "back by key"
xh_click 300 360
step "help"
xh_click 520 440
step "next page"
xh_screenshot "$XH_WORK/help.png"
xh_click 250 490
step "back"
xh_click 300 475
step "exit?"
xh_screenshot "$XH_WORK/exit.png"
xh_click 350 310
xh_expect_exit 0 5

grep -qx "$folder/play.url" "$XH_WORK/opened" ||
    xh_fail "the link file was not opened: $(cat "$XH_WORK/opened" 2>/dev/null)"
[[ $(od -An -tx1 -N9 "$settings" | tr -d ' ') == 0000010004576f6c66 ]] ||
    xh_fail "the settings after quitting begin $(od -An -tx1 -N9 "$settings")"

xh_log "PASS"
