#!/usr/bin/env bash
# Builds the launcher, puts it into a folder of cartridge images and starts it there.
# Usage: tools/run.sh [FOLDER]
# Without FOLDER it uses sample-images/ in the repo, filled with made-up images.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"
export CMAKE_GENERATOR=Ninja # for a new build folder; an existing one keeps its own

if (($# > 1)); then
    echo "Usage: tools/run.sh [FOLDER]" >&2
    exit 2
fi
folder="${1:-$repo/sample-images}"
if (($# == 1)) && [[ ! -d "$folder" ]]; then
    echo "Not a folder: $folder" >&2
    exit 1
fi

"$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target tebrix tebrix_sample_images
if (($# == 0)); then
    "$build/tools/tebrix_sample_images" "$folder"
fi

# The launcher lists the folder its executable is in, so it goes there as a real copy.
# -f: a copy still running there is replaced instead of failing with "text file busy".
cp -f "$build/src/app/tebrix" "$folder/"
if [[ -f "$repo/doc/Tebrix.txt" ]]; then
    cp -f "$repo/doc/Tebrix.txt" "$folder/"
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Tebrix is a desktop program and needs a display, but DISPLAY and WAYLAND_DISPLAY" >&2
    echo "are both unset. It is ready in $folder: start $folder/tebrix on a desktop." >&2
    exit 1
fi
exec "$folder/tebrix"
