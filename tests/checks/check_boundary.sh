#!/usr/bin/env bash
# Only platform/ may talk to SDL, X11, fontconfig or other system window, audio and font
# headers; the game above it must build and run against the platform interfaces alone.
set -euo pipefail
cd "$1"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|X11/|fontconfig/|ft2build|freetype|xmp|alsa/|pulse/|GL/|unistd\.h|sys/|dlfcn\.h|spawn\.h|signal\.h|pthread\.h)'
offenders=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null |
    grep -v '^platform/' | xargs -r grep -nE "$pattern" || true)
if [ -n "$offenders" ]; then
    echo "system headers outside platform/:"
    echo "$offenders"
    exit 1
fi
echo "platform boundary ok"
