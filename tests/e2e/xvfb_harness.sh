# shellcheck shell=bash
# Drives the real game on a private X server. Source it from a test, call xh_init, then use the
# xh_* functions. Whatever was started here is stopped when the test's shell exits, pass or fail.
#
# Settings (set before sourcing or before the call that uses them):
#   XH_SCREEN      Xvfb screen, default 1024x768x24
#   XH_CLOSE_TOOL  path of x11_close_request, for xh_close_request
#   XH_AUDIO_DRIVER  SDL audio driver for the game, default dummy (sound going nowhere)
#   XH_KEEP=1      keep the scratch folder (logs, screenshots) even when the test passes
#   XH_GAME_CWD    the folder the game is started in, by default the program's own

XH_SCREEN=${XH_SCREEN:-1024x768x24}
XH_CLOSE_TOOL=${XH_CLOSE_TOOL:-x11_close_request}

XH_WORK=""        # scratch folder: server and game logs, screenshots
XH_XVFB_PID=""
XH_GAME_PID=""
XH_GAME_RUNS=0
XH_GAME_LOG=""
XH_GAME_STATUS="" # exit status of the last game, once it has ended
XH_WINDOW=""      # X id of the game's window

xh_log() { echo "[e2e] $*" >&2; }

xh_fail() {
    echo "[e2e] FAIL: $*" >&2
    exit 1
}

# Waits until COMMAND succeeds, polling every 0.1 s; false after TIMEOUT seconds.
xh_poll() {
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

xh_init() {
    XH_WORK=$(mktemp -d "${TMPDIR:-/tmp}/brontovar-e2e.XXXXXX")
    trap xh_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

XH_ALSO_STOP=() # processes a test started beside the game, stopped with it

# Stops PID along with everything else when the test's shell exits.
xh_also_stop() { XH_ALSO_STOP+=("$1"); }

xh_cleanup() {
    local status=$? pid
    if ((status != 0)) && [[ -n ${DISPLAY:-} && -n $XH_XVFB_PID ]]; then
        # What the whole screen showed, message boxes included.
        import -window root "$XH_WORK/failure-screen.png" 2>/dev/null || true
        xwininfo -root -tree >"$XH_WORK/failure-windows.txt" 2>/dev/null || true
    fi
    xh_stop_game
    for pid in "${XH_ALSO_STOP[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    if [[ -n $XH_XVFB_PID ]]; then
        kill -TERM "$XH_XVFB_PID" 2>/dev/null || true
        wait "$XH_XVFB_PID" 2>/dev/null || true
        XH_XVFB_PID=""
    fi
    if ((status != 0)) && [[ -s $XH_GAME_LOG ]]; then
        xh_log "game output:"
        tail -n 40 "$XH_GAME_LOG" >&2
    fi
    if ((status != 0)) || [[ ${XH_KEEP:-} == 1 ]]; then
        xh_log "logs and screenshots kept in $XH_WORK"
    else
        rm -rf "$XH_WORK"
    fi
    exit "$status"
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY once it accepts clients.
xh_start_xvfb() {
    local numberFile=$XH_WORK/display
    : >"$numberFile"
    Xvfb -displayfd 3 -screen 0 "$XH_SCREEN" -nolisten tcp 3>"$numberFile" \
        >"$XH_WORK/xvfb.log" 2>&1 &
    XH_XVFB_PID=$!
    xh_poll 10 test -s "$numberFile" || xh_fail "Xvfb did not start: $(tail -n 5 "$XH_WORK/xvfb.log")"
    DISPLAY=":$(head -n 1 "$numberFile")"
    export DISPLAY
    xh_log "Xvfb on $DISPLAY"
}

# Running, as opposed to ended (a zombie until xh_wait_exit collects its status) or never started.
xh_game_alive() {
    [[ -n $XH_GAME_PID ]] || return 1
    local fields
    fields=$(xh_proc_fields "$XH_GAME_PID" 2>/dev/null) || return 1
    [[ ${fields%% *} != Z ]]
}

xh_game_ended() { ! xh_game_alive; }

# Fields of /proc/PID/stat after the program name, which may hold spaces: state is the first,
# utime the 12th, stime the 13th.
xh_proc_fields() {
    local stat
    stat=$(<"/proc/$1/stat") || return 1
    echo "${stat##*) }"
}

# Starts the game from its own folder (or XH_GAME_CWD), as a player would, with sound going
# nowhere.
xh_start_game() {
    local binary=$1
    shift
    [[ -x $binary ]] || xh_fail "no game program at $binary"
    XH_GAME_LOG=$XH_WORK/game.$((++XH_GAME_RUNS)).log
    XH_GAME_STATUS=""
    XH_WINDOW=""
    (
        cd "${XH_GAME_CWD:-$(dirname "$binary")}" || exit
        export SDL_AUDIODRIVER=${XH_AUDIO_DRIVER:-dummy}
        # The X server's GL driver is unloaded before a sanitized build's leak check and leaves
        # allocations behind that cannot be told apart from real leaks.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
        # Its own process group, so whatever it starts can be stopped along with it.
        exec setsid "$binary" "$@"
    ) >"$XH_GAME_LOG" 2>&1 &
    XH_GAME_PID=$!
    xh_log "game started, pid $XH_GAME_PID"
}

# Prints the id of the first shown window titled exactly TITLE. xwininfo, unlike xdotool, also
# reads titles stored as UTF-8, as SDL's message boxes store theirs.
xh_find_window() {
    local id
    for id in $(xwininfo -root -tree | awk -v want="\"$1\":" '{ id = $1; $1 = "" } index($0, " " want) == 1 { print id }'); do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits for the game's shown window titled exactly TITLE and remembers its id in XH_WINDOW.
xh_wait_window() {
    local title=${1:-Brontovar} timeout=${2:-20}
    local deadline=$((SECONDS + timeout))
    while :; do
        XH_WINDOW=$(xh_find_window "$title") || true
        [[ -n $XH_WINDOW ]] && break
        xh_game_alive || xh_fail "the game ended before its window appeared"
        ((SECONDS < deadline)) || xh_fail "no window titled '$title' within ${timeout}s"
        sleep 0.1
    done
    xh_log "window $XH_WINDOW"
}

xh_focus() { timeout 5 xdotool windowfocus --sync "$XH_WINDOW"; }

# Prints "WIDTH HEIGHT" of the window's client area.
xh_geometry() {
    xwininfo -id "$XH_WINDOW" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

xh_screenshot() { import -window "$XH_WINDOW" "$1"; }

# Waits until the window shows more than black: the game has drawn its first frames, however
# long a loaded machine takes to start it.
xh_wait_drawn() {
    local shot=$XH_WORK/first-frame.png
    xh_poll "${1:-20}" eval 'xh_screenshot "$shot" && (($(xh_brightest "$shot") > 0))' ||
        xh_fail "the window stayed black"
}

# Prints the brightest channel value found anywhere in the picture, 0..255.
xh_brightest() { convert "$1" -depth 8 -format '%[fx:round(255*maxima)]' info:; }

# Prints how many pixels of the picture's W x H area at X, Y are within 25% of colour #RRGGBB.
xh_count_colour() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -fuzz 25% \
        -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:round(mean*w*h)]' info:
}

# A copy of the game's folder without its settings, where a test may let the game write.
xh_game_copy() {
    local binary=$1 folder=$XH_WORK/game
    mkdir -p "$folder"
    cp "$binary" "$folder/"
    cp -r "$(dirname "$binary")/Data" "$(dirname "$binary")/Sound" "$folder/"
    echo "$folder/$(basename "$binary")"
}

# A stand-in for the desktop's opener, first on the path, that notes what it was given in
# $XH_WORK/opened.
xh_opener_stand_in() {
    mkdir -p "$XH_WORK/bin"
    cat >"$XH_WORK/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >>"$XH_WORK/opened"
OPENER
    chmod +x "$XH_WORK/bin/xdg-open"
    export PATH="$XH_WORK/bin:$PATH"
}

# Keys by X keysym name (Return, Escape, a, F2, ...), to the focused window.
xh_key() { xdotool key --delay 30 "$@"; }

# Pointer positions are in the window's client area.
xh_mouse_move() { xdotool mousemove --window "$XH_WINDOW" "$1" "$2"; }

# The game selects what the pointer is over as the move arrives; the click then acts on it, so
# the move is given time to be handled first, as a player's hand takes.
xh_click() {
    xh_mouse_move "$1" "$2"
    sleep 0.15
    xdotool click "${3:-1}"
}

# Asks the window to close the way a window manager's close button does.
xh_close_request() { "$XH_CLOSE_TOOL" "$XH_WINDOW"; }

xh_signal() { kill -s "$1" "$XH_GAME_PID"; }

# Waits up to TIMEOUT seconds for the game to end and puts its exit status in XH_GAME_STATUS.
xh_wait_exit() {
    local timeout=$1
    xh_poll "$timeout" xh_game_ended || return 1
    XH_GAME_STATUS=0
    wait "$XH_GAME_PID" || XH_GAME_STATUS=$?
    XH_GAME_PID=""
}

xh_expect_exit() {
    local expected=$1 timeout=$2
    xh_wait_exit "$timeout" || xh_fail "the game was still running ${timeout}s later"
    [[ $XH_GAME_STATUS == "$expected" ]] ||
        xh_fail "the game ended with status $XH_GAME_STATUS, expected $expected"
    xh_log "game ended with status $XH_GAME_STATUS"
}

# Prints the game's CPU use over SECONDS as a percentage of one core.
xh_cpu_percent() {
    local seconds=$1 ticksPerSecond startTicks endTicks startNs endNs
    ticksPerSecond=$(getconf CLK_TCK)
    startNs=$(date +%s%N)
    startTicks=$(xh_proc_fields "$XH_GAME_PID" | awk '{ print $12 + $13 }')
    sleep "$seconds"
    endTicks=$(xh_proc_fields "$XH_GAME_PID" | awk '{ print $12 + $13 }')
    endNs=$(date +%s%N)
    awk -v t=$((endTicks - startTicks)) -v hz="$ticksPerSecond" -v ns=$((endNs - startNs)) \
        'BEGIN { printf "%.1f\n", 100 * (t / hz) / (ns / 1e9) }'
}

# Ends the game and whatever it started, if still running: politely first, then for good.
xh_stop_game() {
    [[ -n $XH_GAME_PID ]] || return 0
    kill -TERM -- "-$XH_GAME_PID" 2>/dev/null || true
    xh_poll 3 xh_game_ended || true
    kill -KILL -- "-$XH_GAME_PID" 2>/dev/null || true
    wait "$XH_GAME_PID" 2>/dev/null || true
    XH_GAME_PID=""
}
