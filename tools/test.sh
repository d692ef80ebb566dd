#!/usr/bin/env bash
# Builds Tebrix and runs its checks through the presets of CMakePresets.json, installing what
# the machine lacks first.
#   tools/test.sh                 every test, Debug build in build-test (preset dev)
#   tools/test.sh --sanitize      every test under AddressSanitizer and UBSan, in build-asan
#                                 (preset asan)
#   tools/test.sh --threads       the tests labelled threads, of the code that runs on many
#                                 threads, under ThreadSanitizer, in build-tsan (preset tsan)
#   tools/test.sh --fuzz SECONDS  the header probe fuzzer for SECONDS, clang build in build-fuzz
#                                 (preset fuzz)
#   tools/test.sh --format        fails when a C++ file differs from clang-format's output
#   tools/test.sh --package       builds the Debian package, lints it, installs it with apt-get,
#                                 runs it from /usr/bin, checks its menu entry and folder
#                                 actions, removes it and checks nothing is left
#                                 (preset package, tests package-install)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo" # the presets are read from the current folder

usage() {
    echo "Usage: tools/test.sh [--sanitize | --threads | --fuzz SECONDS | --format | --package]" >&2
    exit 2
}

# run_presets PRESET TEST_PRESET [CONFIGURE OPTIONS]: configures and builds PRESET, then
# runs the tests TEST_PRESET chooses.
run_presets() {
    local preset="$1" tests="$2"
    shift 2
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset"
    ctest --preset "$tests" -j "$(nproc)"
}

check_format() {
    # The files git knows, so build folders and scratch files are never checked.
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

deps=(test)
if (($# == 0)); then
    run=(run_presets dev dev)
elif [[ "$1" == --sanitize && $# == 1 ]]; then
    run=(run_presets asan asan)
elif [[ "$1" == --threads && $# == 1 ]]; then
    run=(run_presets tsan tsan)
elif [[ "$1" == --format && $# == 1 ]]; then
    run=(check_format)
elif [[ "$1" == --package && $# == 1 ]]; then
    run=(run_presets package package-install)
    deps+=(package)
elif [[ "$1" == --fuzz && $# == 2 && "$2" =~ ^[1-9][0-9]*$ ]]; then
    run=(run_presets fuzz fuzz -DTEBRIX_FUZZ_SECONDS="$2")
else
    usage
fi
"$repo/tools/install-deps.sh" "${deps[@]}"
"${run[@]}"
