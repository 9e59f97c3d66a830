#!/usr/bin/env bash
# Only platform/ may talk to SDL, X11, fontconfig, HTTP, SQLite or other system window, audio,
# network and font headers; the game above it must build and run against the platform interfaces
# alone. The score server (server/ and its tests) is a program of its own and may use them too.
set -euo pipefail
cd "$1"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|X11/|fontconfig/|ft2build|freetype|xmp|alsa/|pulse/|GL/|httplib\.h|sqlite3\.h|unistd\.h|sys/|dlfcn\.h|spawn\.h|signal\.h|pthread\.h)'
offenders=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null |
    grep -vE '^(platform|server|tests/server)/' | xargs -r grep -nE "$pattern" || true)
if [ -n "$offenders" ]; then
    echo "system headers outside platform/ and server/:"
    echo "$offenders"
    exit 1
fi
echo "platform boundary ok"
