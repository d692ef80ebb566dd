#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them. Arguments go to the
# benchmark program, e.g. --benchmark_filter=Refill.
# The made-up images are kept in build-bench/bench/bench-images and reused by later runs;
# TEBRIX_BENCH_IMAGES names another folder for them.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-bench"
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}" # for a new build folder only

cmake -S "$repo" -B "$build" -DTEBRIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target tebrix_bench tebrix_bench_peak tebrix_bench_profile
exec "$build/bench/tebrix_bench" "$@"
