#!/usr/bin/env bash
# Builds Tebrix and runs its checks, installing what the machine lacks first.
#   tools/test.sh                 every test, Debug build in build-test
#   tools/test.sh --sanitize      every test under AddressSanitizer and UBSan, in build-asan
#   tools/test.sh --threads       the tests of the code that runs on many threads under
#                                 ThreadSanitizer, in build-tsan
#   tools/test.sh --fuzz SECONDS  the header probe fuzzer for SECONDS, clang build in build-fuzz
#   tools/test.sh --format        fails when a C++ file differs from clang-format's output
#   tools/test.sh --package       builds the Debian package, lints it, installs it with apt-get,
#                                 runs it from /usr/bin, checks its menu entry and folder
#                                 actions, removes it and checks nothing is left
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CMAKE_GENERATOR=Ninja # for new build folders; existing ones keep theirs

usage() {
    echo "Usage: tools/test.sh [--sanitize | --threads | --fuzz SECONDS | --format | --package]" >&2
    exit 2
}

run_suite() {
    local build="$1"
    shift
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug "$@"
    cmake --build "$build"
    ctest --test-dir "$build" --output-on-failure -j2
}

run_sanitized_suite() {
    # Any finding, a leak included, fails its test. Qt, fontconfig and glib leave nothing
    # behind on the offscreen platform, so no leak is suppressed.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    run_suite "$repo/build-asan" -DTEBRIX_SANITIZE=ON
}

# Only the catalogue reads on several threads; its tests drive that code hard enough for
# ThreadSanitizer to see any race. Qt is not built for ThreadSanitizer, so the window tests
# are left to the other runs.
run_thread_sanitized_suite() {
    local build="$repo/build-tsan" tests=(tst_catalogue tst_sample_images)
    # die_after_fork=0: QProcess starts programs through a vfork-like clone that shares the
    # parent's memory, so ThreadSanitizer's note that the child was forked from a process
    # with threads lands in the parent, which then dies at its next thread. The child only
    # runs exec; threads started after it are as safe as any.
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTEBRIX_SANITIZE_THREADS=ON
    cmake --build "$build" --target "${tests[@]}"
    ctest --test-dir "$build" --output-on-failure -R "^($(IFS='|'; echo "${tests[*]}"))\$"
}

# Seeds are the made-up sample images cut to their header, so the fuzzer starts from
# images with real fields instead of having to find the header offsets itself.
seed_corpus() {
    local build="$1" corpus="$1/corpus" samples="$1/samples"
    "$build/tools/tebrix_sample_images" "$samples"
    mkdir -p "$corpus"
    for image in "$samples"/*; do
        head -c $((0x150)) "$image" >"$corpus/seed-$(basename "$image")"
    done
}

run_fuzzer() {
    local seconds="$1" build="$repo/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTEBRIX_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build "$build" --target fuzz_header_probe tebrix_sample_images
    seed_corpus "$build"
    mkdir -p "$build/findings"
    # Inputs longer than one 4 KiB read let the colour scan go on past its first chunk.
    "$build/fuzz/fuzz_header_probe" -max_total_time="$seconds" -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$build/findings/" "$build/corpus"
}

# The package as a Debian 12 machine meets it. Needs root (or sudo) for apt-get, and a
# machine where tebrix is not installed otherwise.
check_package() {
    local deb files leftovers=()
    deb="$("$repo/tools/package.sh" | tail -n 1)"
    # Errors and warnings fail; the informational tags are left to read.
    lintian --fail-on error,warning "$deb"
    mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" install -y "$deb"
    # The checks run in a subshell that stops at the first failure, and the package is
    # removed whatever they find: errexit would leave the script before a RETURN trap ran.
    local status
    set +e
    (
        set -e
        check_installed_package
    )
    status=$?
    set -e
    "${apt[@]}" remove -y tebrix
    ((status == 0)) || return "$status"
    for file in "${files[@]}"; do
        [[ ! -e "$file" ]] || leftovers+=("$file")
    done
    if ((${#leftovers[@]} > 0)) || dpkg-query -W tebrix 2>/dev/null | grep -q .; then
        echo "Left after apt-get remove: ${leftovers[*]:-its record in dpkg}" >&2
        return 1
    fi
}

# The installed package as a user meets it: on the PATH, answering, with its man page and
# its desktop files.
check_installed_package() {
    [[ "$(command -v tebrix)" == /usr/bin/tebrix ]]
    [[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tebrix --version)" == "Tebrix "* ]]
    man -w tebrix >/dev/null
    check_installed_entries
}

# The installed package's desktop files: a visible menu entry that validates, no entry that
# would make Tebrix the program for every folder (a fresh user's default for folders stays
# the file manager's), and "Open in Tebrix" in the file managers' own action folders.
check_installed_entries() {
    local share=/usr/share app_id=example.vexwerk.Tebrix fresh entry
    desktop-file-validate "$share/applications/$app_id.desktop"
    if grep -q '^NoDisplay=true' "$share/applications/$app_id.desktop"; then
        echo "The menu entry is hidden" >&2
        return 1
    fi
    for entry in $(dpkg -L tebrix | grep '^/usr/share/applications/.*\.desktop$'); do
        if grep -q '^MimeType=.*inode/directory' "$entry"; then
            echo "$entry claims every folder (inode/directory)" >&2
            return 1
        fi
    done
    for entry in file-manager/actions/$app_id.desktop caja/actions/$app_id.desktop \
        kio/servicemenus/$app_id.desktop nemo/actions/$app_id.nemo_action; do
        grep -qx 'Name=Open in Tebrix' "$share/$entry"
    done
    fresh="$(mktemp -d)"
    if env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$fresh" gio mime inode/directory |
        grep -q "$app_id"; then
        rm -rf -- "$fresh"
        echo "A fresh user's program for folders is Tebrix" >&2
        return 1
    fi
    rm -rf -- "$fresh"
}

check_format() {
    # The files git knows, so build folders and scratch files are never checked.
    git -C "$repo" ls-files -z -- '*.cpp' '*.h' | (cd "$repo" && xargs -0 clang-format --dry-run --Werror)
}

if (($# == 0)); then
    run=(run_suite "$repo/build-test")
elif [[ "$1" == --sanitize && $# == 1 ]]; then
    run=(run_sanitized_suite)
elif [[ "$1" == --threads && $# == 1 ]]; then
    run=(run_thread_sanitized_suite)
elif [[ "$1" == --format && $# == 1 ]]; then
    run=(check_format)
elif [[ "$1" == --package && $# == 1 ]]; then
    run=(check_package)
elif [[ "$1" == --fuzz && $# == 2 && "$2" =~ ^[1-9][0-9]*$ ]]; then
    run=(run_fuzzer "$2")
else
    usage
fi
"$repo/tools/install-deps.sh" test
"${run[@]}"
