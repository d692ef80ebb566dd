#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them. Arguments go to the
# benchmark program, e.g. --benchmark_filter=Refill, or --benchmark_filter=SlowStorage for
# the slow-storage part alone.
# The made-up images are kept in build-bench/bench/bench-images and reused by later runs;
# TEBRIX_BENCH_IMAGES names another folder for them. For the slow-storage part that folder
# is mounted through tebrix_slowfs on a temporary folder, where every request waits
# TEBRIX_BENCH_SLOW_DELAY_US microseconds (500 unless set); the mount ends with the run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-bench"
images="${TEBRIX_BENCH_IMAGES:-$build/bench/bench-images}"
delay_us="${TEBRIX_BENCH_SLOW_DELAY_US:-500}"
# Named after the run's process, so that a later run can tell a mount whose run has gone.
mount_prefix="${TMPDIR:-/tmp}/tebrix-slowfs."
export CMAKE_GENERATOR=Ninja # for a new build folder; an existing one keeps its own

# Lazily: a mount whose file system has died, or that a file still holds, goes as well.
unmount() {
    fusermount3 -u -z "$1" 2>/dev/null || true
    rmdir "$1" 2>/dev/null || true
}

# What a run killed outright (SIGKILL, a crash of the shell) left behind. Its file system
# has already ended with it (tebrix_slowfs ends with the process that started it), but the
# mount and its folder may remain.
remove_stale_mounts() {
    local point pid
    for point in "$mount_prefix"*; do
        pid="${point#"$mount_prefix"}"
        [[ "$pid" =~ ^[0-9]+$ ]] || continue
        [[ "$pid" != "$$" && -d "/proc/$pid" ]] && continue
        unmount "$point"
    done
}

stop_slow_storage() {
    if [[ -n "${slowfs_pid:-}" ]]; then
        kill "$slowfs_pid" 2>/dev/null || true # SIGTERM: it unmounts and ends
        wait "$slowfs_pid" 2>/dev/null || true
    fi
    unmount "$slow_mount"
}

start_slow_storage() {
    slow_mount="$mount_prefix$$"
    local log="$build/bench/slowfs.log"
    mkdir -p "$images" "$slow_mount"
    trap stop_slow_storage EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    "$build/bench/tebrix_slowfs" --delay-us="$delay_us" "$images" "$slow_mount" >"$log" 2>&1 &
    slowfs_pid=$!
    for ((tries = 0; tries < 100; tries++)); do
        mountpoint -q "$slow_mount" && return
        kill -0 "$slowfs_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "Cannot mount the slow file system on $slow_mount:" >&2
    cat "$log" >&2
    exit 1
}

"$repo/tools/install-deps.sh" bench
cmake -S "$repo" -B "$build" -DTEBRIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target tebrix_bench tebrix_bench_peak tebrix_bench_profile tebrix_slowfs

remove_stale_mounts
start_slow_storage
TEBRIX_BENCH_IMAGES="$images" TEBRIX_BENCH_SLOW_MOUNT="$slow_mount" \
    TEBRIX_BENCH_SLOW_DELAY_US="$delay_us" "$build/bench/tebrix_bench" "$@"
