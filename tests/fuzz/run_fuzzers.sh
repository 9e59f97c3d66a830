#!/usr/bin/env bash
# Builds the fuzz targets with clang, seeds them and runs each for SECONDS, starting also from the
# inputs kept in regressions/.
# usage: run_fuzzers.sh SOURCE_DIR WORK_DIR SEED_MAKER SECONDS WERROR(1|0)
set -euo pipefail
src=$1 work=$2 seeds=$3 seconds=$4 werror=$5

mkdir -p "$work"
command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz targets"; exit 1; }
cmake -S "$src/tests/fuzz/project" -B "$work/clang" -G Ninja -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_COMPILER=clang++ -DBRONTOVAR_SOURCE_DIR="$src" \
    -DBRONTOVAR_WERROR="$werror" >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/clang" >"$work/build.log" || { cat "$work/build.log"; exit 1; }

rm -rf "$work/seeds"
"$seeds" "$work/seeds"
mkdir -p "$work/artifacts"
for binary in "$work"/clang/Fuzz*; do
    target=${binary##*/Fuzz}
    corpus="$work/corpus/$target"
    mkdir -p "$corpus" "$work/seeds/$target"
    inputs=("$corpus" "$work/seeds/$target")
    kept="$src/tests/fuzz/regressions/$target"
    [ ! -d "$kept" ] || inputs+=("$kept")
    log="$work/$target.log"
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/$target-" "${inputs[@]}" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "Fuzz$target failed; the input is in $work/artifacts/"
        exit 1
    fi
    echo "Fuzz$target: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
    grep -E '^Done [0-9]+ runs' "$log"
done
