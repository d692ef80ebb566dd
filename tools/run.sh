#!/usr/bin/env bash
# Builds the launcher, puts it into a folder of cartridge images and starts it there.
# Usage: tools/run.sh [FOLDER]
# Without FOLDER it uses sample-images/ in the repo, filled with made-up images.
set -euo pipefail
# shellcheck source=SCRIPTDIR/copy-launcher.sh
source "$(dirname "${BASH_SOURCE[0]}")/copy-launcher.sh"

if (($# > 1)); then
    echo "Usage: tools/run.sh [FOLDER]" >&2
    exit 2
fi
folder="${1:-$repo/sample-images}"
if (($# == 1)); then
    check_folder "$folder"
fi

build_release tebrix tebrix_sample_images
if (($# == 0)); then
    "$repo/build/tools/tebrix_sample_images" "$folder"
    check_folder "$folder"
fi
stage_launcher "$repo/build/src/app/tebrix" "$folder"
commit_staged

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Tebrix is a desktop program and needs a display, but DISPLAY and WAYLAND_DISPLAY" >&2
    echo "are both unset. It is ready in $folder: start $folder/tebrix on a desktop." >&2
    exit 1
fi
# exec ends this shell without its exit trap: the folder's probe file goes first.
remove_temporaries
trap - EXIT
exec "$folder/tebrix"
