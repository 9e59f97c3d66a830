#!/usr/bin/env bash
# The game as a packager ships it: installed with `cmake --install` into a staging folder, and
# unpacked from the Debian package `cpack` makes. Each copy is made read-only and started from
# another folder by a player whose data folder is fresh: its menu entry names the installed
# program and icon, it finds its data, shows the menu and its icon, keeps the settings in the
# player's data folder and nowhere else, and reads them back on its next start.
# Usage: test_install.sh BUILD_FOLDER CPACK_PROGRAM PROGRAM_FOLDER (under the prefix)
set -euo pipefail

build=${1:?usage: $0 BUILD_FOLDER CPACK_PROGRAM PROGRAM_FOLDER}
cpack=${2:?usage: $0 BUILD_FOLDER CPACK_PROGRAM PROGRAM_FOLDER}
bindir=${3:?usage: $0 BUILD_FOLDER CPACK_PROGRAM PROGRAM_FOLDER}
# shellcheck source=xvfb_harness.sh
source "$(dirname "$0")/xvfb_harness.sh"

orange='#FF9900'

settings_head() { od -An -tx1 -N4 "$1" | tr -d ' '; }

# Plays the game installed under ROOT/usr twice; NAME tells the runs apart.
play_installed() {
    local root=$1 name=$2
    local player=$XH_WORK/player.$name
    mkdir -p "$player/home" "$player/elsewhere"
    chmod -R a-w "$root"
    export HOME=$player/home XDG_DATA_HOME=$player/home/data
    XH_GAME_CWD=$player/elsewhere
    local settings=$XDG_DATA_HOME/brontovar/Config.cfg

    # The menu entry starts the installed program, shown with the installed icon.
    local entries=("$root"/usr/share/applications/*.desktop) program icon
    program=$(sed -n 's/^Exec=//p' "${entries[0]}")
    icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
    [[ ${#entries[@]} == 1 && -x $root/usr/$bindir/$program ]] ||
        xh_fail "$name: the menu entry starts '$program', which is not installed"
    [[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg &&
        -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png ]] ||
        xh_fail "$name: the menu entry's icon '$icon' is not installed"

    xh_log "$name: first start"
    xh_start_game "$root/usr/$bindir/brontovar"
    xh_wait_window Brontovar
    xh_focus
    xh_wait_drawn
    xh_mouse_move 300 180 # the pointer lights START GAME
    sleep 1
    xh_screenshot "$XH_WORK/menu.$name.png"
    local lit
    lit=$(xh_count_colour "$XH_WORK/menu.$name.png" 260 165 280 30 "$orange")
    ((lit > 2000)) || xh_fail "$name: no menu with its first button lit ($lit orange pixels)"
    # Read whole first: grep -q leaving early would cut xprop off and fail the pipe.
    [[ $(xprop -id "$XH_WINDOW" _NET_WM_ICON) == *"Icon ("* ]] ||
        xh_fail "$name: the window has no icon"
    [[ -f $settings && $(settings_head "$settings") == 01010100 ]] ||
        xh_fail "$name: the first start left no default settings in $settings"

    xh_click 300 245 # options
    sleep 0.3
    xh_click 530 310 # sound off
    sleep 0.3
    xh_click 300 450 # back, which saves
    sleep 0.3
    [[ $(settings_head "$settings") == 01000100 ]] ||
        xh_fail "$name: the settings begin $(settings_head "$settings"), not with sound off"
    xh_signal TERM
    xh_expect_exit 0 5

    local written
    written=$(find "$player" "$root" -name 'Config.cfg*' -o -type f -path "$player/*")
    [[ $written == "$settings" ]] || xh_fail "$name: files written: $written"

    # Had the file not been read, the defaults would be written over it at once.
    xh_log "$name: second start"
    xh_start_game "$root/usr/$bindir/brontovar"
    xh_wait_window Brontovar
    xh_wait_drawn
    sleep 0.5
    [[ $(settings_head "$settings") == 01000100 ]] ||
        xh_fail "$name: the second start did not keep the saved settings"
    xh_signal TERM
    xh_expect_exit 0 5
    chmod -R u+w "$root"
}

xh_init
xh_start_xvfb

DESTDIR=$XH_WORK/staged cmake --install "$build" --prefix /usr >"$XH_WORK/install.log" ||
    xh_fail "cmake --install failed: $(tail -n 5 "$XH_WORK/install.log")"
play_installed "$XH_WORK/staged" staged

"$cpack" --config "$build/CPackConfig.cmake" -B "$XH_WORK/package" >"$XH_WORK/cpack.log" 2>&1 ||
    xh_fail "cpack failed: $(tail -n 5 "$XH_WORK/cpack.log")"
packages=("$XH_WORK"/package/brontovar_*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || xh_fail "no package was made"
dpkg-deb -x "${packages[0]}" "$XH_WORK/unpacked"
play_installed "$XH_WORK/unpacked" unpacked

xh_log "PASS"
