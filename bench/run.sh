#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them. Arguments go to the
# benchmark program, e.g. --benchmark_filter=Refill, or --benchmark_filter=SlowStorage for
# the slow-storage part alone.
# The made-up images are kept in build-bench/bench/bench-images and reused by later runs;
# TEBRIX_BENCH_IMAGES names another folder for them. For the slow-storage part that folder
# is mounted through tebrix_slowfs twice, on temporary folders: as a share that serves many
# requests at once, each waiting TEBRIX_BENCH_SLOW_DELAY_US microseconds (500 unless set),
# and as a device that serves one request at a time (a USB stick, an SD card), each waiting
# TEBRIX_BENCH_SERIAL_DELAY_US microseconds (1000 unless set); the mounts end with the run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-bench"
images="${TEBRIX_BENCH_IMAGES:-$build/bench/bench-images}"
delay_us="${TEBRIX_BENCH_SLOW_DELAY_US:-500}"
serial_delay_us="${TEBRIX_BENCH_SERIAL_DELAY_US:-1000}"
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
        pid="${pid%.serial}"
        [[ "$pid" =~ ^[0-9]+$ ]] || continue
        [[ "$pid" != "$$" && -d "/proc/$pid" ]] && continue
        unmount "$point"
    done
}

stop_slow_storage() {
    local pid
    for pid in "${slowfs_pids[@]}"; do
        kill "$pid" 2>/dev/null || true # SIGTERM: it unmounts and ends
        wait "$pid" 2>/dev/null || true
    done
    unmount "$slow_mount"
    unmount "$serial_mount"
}

# mount_slow_storage MOUNT LOG DELAY [FUSE options]
mount_slow_storage() {
    local point="$1" log="$2" delay="$3"
    shift 3
    mkdir -p "$point"
    "$build/bench/tebrix_slowfs" --delay-us="$delay" "$images" "$point" "$@" >"$log" 2>&1 &
    slowfs_pids+=($!)
    for ((tries = 0; tries < 100; tries++)); do
        mountpoint -q "$point" && return
        kill -0 "${slowfs_pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    echo "Cannot mount the slow file system on $point:" >&2
    cat "$log" >&2
    exit 1
}

start_slow_storage() {
    slow_mount="$mount_prefix$$"
    serial_mount="$mount_prefix$$.serial"
    slowfs_pids=()
    mkdir -p "$images"
    trap stop_slow_storage EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    mount_slow_storage "$slow_mount" "$build/bench/slowfs.log" "$delay_us"
    # -s: libfuse serves the requests on one thread, one after the other.
    mount_slow_storage "$serial_mount" "$build/bench/slowfs-serial.log" "$serial_delay_us" -s
}

"$repo/tools/install-deps.sh" bench
cmake -S "$repo" -B "$build" -DTEBRIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target tebrix_bench tebrix_bench_peak tebrix_bench_close \
    tebrix_bench_busy tebrix_bench_profile tebrix_slowfs

remove_stale_mounts
start_slow_storage
TEBRIX_BENCH_IMAGES="$images" TEBRIX_BENCH_SLOW_MOUNT="$slow_mount" \
    TEBRIX_BENCH_SLOW_DELAY_US="$delay_us" TEBRIX_BENCH_SERIAL_MOUNT="$serial_mount" \
    TEBRIX_BENCH_SERIAL_DELAY_US="$serial_delay_us" "$build/bench/tebrix_bench" "$@"
