#!/usr/bin/env bash
# A player's whole evening in the real window, with a score server on this machine: a first
# start without settings, a game played with the keyboard and one with the mouse until each is
# lost, a name entered with the result sent, the name in the local table and on the world page,
# the options changed, full screen and back, and the way out through "EXIT GAME?". Screenshots
# at each step are checked for what that screen must show, and the settings file's bytes after.
# Usage: test_whole_game.sh GAME_PROGRAM SERVER_PROGRAM
# Exits 77 (skipped) when the score server's port is taken on this machine.
set -euo pipefail

source_game=${1:?usage: $0 GAME_PROGRAM SERVER_PROGRAM}
server_program=${2:?usage: $0 GAME_PROGRAM SERVER_PROGRAM}
# shellcheck source=xvfb_harness.sh
source "$(dirname "$0")/xvfb_harness.sh"

orange='#FF9900'
red='#FF0000'
white='#FFFFFF'
port=8642 # where the game as built looks for its score server
game_seconds=${BRONTOVAR_E2E_GAME_SECONDS:-300}

if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "[e2e] port $port is taken on this machine; the whole game needs it" >&2
    exit 77
fi

xh_init
xh_start_xvfb
game=$(xh_game_copy "$source_game")
folder=$(dirname "$game")
settings=$folder/Config.cfg

"$server_program" --port "$port" --database "$XH_WORK/scores.db" >"$XH_WORK/server.log" 2>&1 &
server=$!
xh_also_stop "$server"
xh_poll 10 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null ||
    xh_fail "the score server did not start: $(cat "$XH_WORK/server.log")"

xh_opener_stand_in

shot() { xh_screenshot "$XH_WORK/$1.png"; }
count() { xh_count_colour "$XH_WORK/$1.png" "${@:2}"; }
# Fails unless the named screenshot has at least MIN pixels of COLOUR in the area.
expect_colour() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 min=$7 what=$8 found
    found=$(count "$name" "$x" "$y" "$w" "$h" "$colour")
    ((found >= min)) || xh_fail "$what: $found pixels of $colour in ${w}x$h+$x+$y of $name.png"
}
# Which screen shows now, told apart by their colours: over, name, menu or battle. "GAME OVER"
# and the name entry stand in the question box, whose hazard stripes show left and right of
# where the menu's buttons light up.
screen_now() {
    shot poll
    if (($(count poll 180 178 60 14 "$orange") > 120 && $(count poll 600 178 60 14 "$orange") > 120)); then
        if (($(count poll 285 268 190 28 "$orange") > 150)); then
            echo over
        else
            echo name
        fi
    elif (($(count poll 244 160 312 360 "$orange") > 2000)); then
        echo menu # with a lit button
    else
        echo battle
    fi
}

# Plays until the game is lost, then checks "GAME OVER". The player fights (ACTIVE slices of
# input) until the score has two digits, enough for the table the first start makes, unless a
# game already reached it; then gives in (PASSIVE slices), so that losing does not take long.
# "GAME OVER" shows for 2.5 s only, so the screen is looked at between short slices.
until_lost() {
    local name=$1 active=$2 passive=$3 deadline=$((SECONDS + game_seconds)) screen
    while screen=$(screen_now) && [[ $screen != over ]]; do
        ((SECONDS < deadline)) || xh_fail "$name: the game was not lost within ${game_seconds}s"
        [[ $screen == battle ]] || xh_fail "$name: the $screen screen came without GAME OVER"
        if [[ -n $reached_table ]] || (($(count poll 215 6 100 22 "$white") > 30)); then
            "$passive"
        else
            "$active"
        fi
    done
    shot "$name-over"
    xh_log "$name: GAME OVER after $((SECONDS - deadline + game_seconds))s"
}

# The battle shows its level caption first, then answers the player's input. The caption lasts
# until the freeze timer's next tick, which may already be running from the screen before.
expect_battle_begins() {
    local name=$1 round=$2 deadline=$((SECONDS + 3)) caption=0
    while ((SECONDS < deadline)); do
        shot "$name-caption"
        # The battle's top bar says so, in orange, where the menu shows none.
        (($(count "$name-caption" 620 5 170 25 "$orange") > 200)) || continue
        caption=$(count "$name-caption" 345 195 130 40 "$orange")
        ((caption > 40)) && break
    done
    ((caption > 40)) || xh_fail "$name: no level caption"
    xh_poll 15 eval '! { shot poll; (($(count poll 345 195 130 40 "$orange") > 10)); }' ||
        xh_fail "$name: the level caption stayed"
    shot "$name-battle-a"
    "$round"
    shot "$name-battle-b"
    [[ $(compare -metric AE "$XH_WORK/$name-battle-a.png" "$XH_WORK/$name-battle-b.png" \
        null: 2>&1) != 0 ]] || xh_fail "$name: nothing moves in the battle"
}

# Slices of a player's input, each well under the time "GAME OVER" shows. H fires and W keeps
# the gun straight up; A and D drive, the mouse's left button fires, upward movement raises the
# gun and sideways movement drives, one step an event. The player fights by driving the length of
# the road and back under the gun: that collects the supply drops on the way, each worth 100,
# and so reaches the table in most games.
slices_one_way=6

next_way() {
    if ((++slices_driven % slices_one_way == 0)); then way=$((-way)); fi
}

keyboard_fights() {
    local key=d
    ((way > 0)) || key=a
    xdotool keydown h keydown w keydown "$key"
    sleep 0.7
    xdotool keyup "$key"
    next_way
}

keyboard_gives_in() {
    xdotool keyup h keydown a
    sleep 0.7
    xdotool keyup a
}

# One event a frame for 0.7 s, as quick as a hand moving the mouse steadily.
mouse_drives() {
    local dx=$1 step chain=()
    for step in $(seq 35); do chain+=(mousemove_relative -- "$dx" 0 sleep 0.02); done
    xdotool "${chain[@]}"
}

mouse_fights() {
    xdotool mousedown 1 mousemove_relative -- 0 -300
    mouse_drives $((way * 12))
    next_way
}

mouse_gives_in() {
    xdotool mouseup 1
    mouse_drives -12
}

# After a lost game: the name entry when the score reached the table, otherwise the menu.
after_game_over() {
    local deadline=$((SECONDS + 10)) screen
    while ((SECONDS < deadline)); do
        screen=$(screen_now)
        if [[ $screen == name || $screen == menu ]]; then
            echo "$screen"
            return
        fi
        sleep 0.3
    done
    echo "neither the name entry nor the menu after GAME OVER"
}

enter_name_and_send() {
    local name=$1
    shot "$name-entry"
    xh_key t e s t e r
    xh_click 221 358 # the tick box: send the result
    sleep 0.3
    shot "$name-entry-typed"
    expect_colour "$name-entry-typed" 330 290 120 25 "$orange" 60 "$name: the typed name is not shown"
    xh_key Return
    xh_poll 15 eval '{ shot poll; (($(count poll 216 433 370 140 "$orange") > 1500)); }' ||
        xh_fail "$name: no high score table after the name entry"
    sleep 0.5
    shot "$name-table"
    expect_colour "$name-table" 225 190 460 220 "$red" 80 "$name: the new entry is not marked in the table"
}

xh_start_game "$game"
xh_wait_window Brontovar
xh_focus
xh_wait_drawn
[[ -f $settings ]] || xh_fail "no settings file was made on the first start"
xh_mouse_move 300 180 # lights START GAME
sleep 0.5
shot menu
expect_colour menu 260 165 280 30 "$orange" 2000 "the menu's first button is not lit"

reached_table=""
# A lost game: the name entered and sent by the first game that reached the table; a later one
# that did leaves the entry by CANCEL.
after_lost() {
    local name=$1 next
    next=$(after_game_over)
    [[ $next == name || $next == menu ]] || xh_fail "$name: $next"
    [[ $next == name ]] || return 0
    if [[ -z $reached_table ]]; then
        enter_name_and_send "$name"
        reached_table=$name
        xh_key Escape # back to the menu
    else
        xh_click 520 400 # CANCEL: one entry is enough
    fi
    sleep 0.5
}

# Every game begins by driving right from the road's middle.
play() {
    local name=$1
    way=1 slices_driven=0
    expect_battle_begins "$name" "${name}_fights"
    until_lost "$name" "${name}_fights" "${name}_gives_in"
}

xh_log "keyboard game"
xh_mouse_move 20 580 # out of the menu's way; the selection stays
xh_key Return
play keyboard
xdotool keyup h keyup w
after_lost keyboard

xh_log "mouse game"
xh_click 400 185 # START GAME
play mouse
xdotool mouseup 1
after_lost mouse

# A game without a supply drop on the way can end below the table; a few more make that unlikely.
for extra in 1 2 3; do
    [[ -z $reached_table ]] || break
    xh_log "keyboard game $extra more, for a result in the table"
    xh_click 400 185
    play keyboard
    xdotool keyup h keyup w
    after_lost keyboard
done
[[ -n $reached_table ]] || xh_fail "no game's score reached the table"

xh_log "the world page"
xh_click 400 305 # HIGH SCORES
sleep 0.5
xh_click 400 495 # WORLD SCORES
xh_poll 5 test -s "$XH_WORK/opened" || xh_fail "the world page was not opened"
url=$(head -n 1 "$XH_WORK/opened")
page=$(curl -sf "$url") || xh_fail "the world page at $url did not load"
[[ $page == *Tester* ]] || xh_fail "the world page does not list Tester: $page"
xh_key Escape
sleep 0.5

xh_log "options, full screen and back"
xh_click 400 245 # OPTIONS
sleep 0.3
xh_click 530 310 # sound off
sleep 0.3
shot options
xh_click 620 219 # FULL SCREEN
sleep 1
# Without a window manager the X server leaves the window's size alone, and the game draws its
# picture scaled to the screen into it; the switch shows in the settings and the window's picture.
[[ $(od -An -tx1 -j2 -N1 "$settings" | tr -d ' ') == 00 ]] || xh_fail "full screen was not saved"
shot fullscreen
changed=$(compare -metric AE -fuzz 10% "$XH_WORK/options.png" "$XH_WORK/fullscreen.png" null: 2>&1) || true
((${changed%%.*} > 100000)) || xh_fail "the picture is not scaled up in full screen ($changed pixels changed)"
xh_click 640 280 # WINDOW, where full screen has scaled it
sleep 1
[[ $(od -An -tx1 -j2 -N1 "$settings" | tr -d ' ') == 01 ]] || xh_fail "the window was not saved"
read -r width height < <(xh_geometry)
[[ "${width}x$height" == 800x600 ]] || xh_fail "back in the window, it is ${width}x$height"
shot windowed
expect_colour windowed 220 125 160 35 "$orange" 100 "no OPTIONS title back in the window"
xh_click 300 450 # back, which saves
sleep 0.3

xh_log "the way out"
xh_click 400 484 # EXIT
sleep 0.3
shot exit
expect_colour exit 315 250 170 30 "$white" 100 "no EXIT GAME? question"
xh_click 350 310 # YES
xh_expect_exit 0 5

size=$(stat -c %s "$settings")
((size == 220)) || xh_fail "the settings file holds $size bytes"
[[ $(od -An -tx1 -N4 "$settings" | tr -d ' ') == 01000101 ]] ||
    xh_fail "the settings begin $(od -An -tx1 -N4 "$settings"), not music on, sound off, window, send"
# "Tester" is stored in the table with each letter shifted by its entry's number.
python3 - "$settings" <<'CHECK' || xh_fail "the settings' table does not hold Tester"
import struct, sys
data = open(sys.argv[1], 'rb').read()
for k in range(1, 11):
    entry = data[20 * k: 20 * k + 20]
    name = bytes((c - k) % 256 for c in entry[1:1 + min(entry[0], 12)])
    if name == b'Tester':
        sys.exit(0)
sys.exit(1)
CHECK
xh_log "PASS (the result went in from the $reached_table game)"
