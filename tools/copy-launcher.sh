# shellcheck shell=bash
# Sourced by run.sh and install.sh: builds the launcher and puts it into a folder of images.
# The launcher lists the folder its executable is in, so it goes there as a real copy.

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Builds TARGETS in build/ (the release preset), after installing what building needs.
build_release() {
    "$repo/tools/install-deps.sh"
    (cd "$repo" && cmake --preset release)
    cmake --build "$repo/build" --target "$@"
}

refuse() {
    printf '%s\n' "$@" >&2
    exit 1
}

# Files are written under a temporary name beside their final one and renamed into place
# together at the end, so a run that stops half-way leaves none of them behind, and a tebrix
# still running in the folder keeps its old file instead of failing with "text file busy".
temporaries=() # removed on exit, whatever happened
renames=()     # pairs: a temporary file, the name it takes in commit_staged

remove_temporaries() {
    rm -rf -- "${temporaries[@]}"
}
trap remove_temporaries EXIT
# Stopped by Ctrl+C, SIGTERM or a closed terminal, bash would end at once, without its exit
# trap; ended through exit, it cleans up first.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Names a new temporary in FOLDER, starting with PREFIX, in $temporary, and registers it for
# the clean-up before anything makes it: made first (as mktemp in a command substitution
# does), a signal before its name came back would leave it behind. The name holds this
# shell's process id and a random number, so that it is this run's alone.
reserve_temporary() {
    temporary="$1/$2.$$.$SRANDOM"
    temporaries+=("$temporary")
}

# A new empty file beside PATH, removed on exit, named in $temporary.
make_temporary_beside() {
    local path="$1"
    reserve_temporary "${path%/*}" ".${path##*/}"
    (set -o noclobber && : >"$temporary")
}

# Stages standard input as the new content of PATH, with permissions MODE.
stage() {
    local path="$1" mode="$2" temporary
    make_temporary_beside "$path"
    cat >"$temporary"
    chmod "$mode" "$temporary"
    renames+=("$temporary" "$path")
}

# Renames every staged file into place. A file it replaces is kept under a temporary name
# until all are in place, so that a rename that fails puts back what was there before.
commit_staged() {
    local i temporary done=() backups=()
    for ((i = 0; i < ${#renames[@]}; i += 2)); do
        local target="${renames[i + 1]}" backup=""
        if [[ -e "$target" ]]; then
            make_temporary_beside "$target"
            backup="$temporary"
            ln -f -- "$target" "$backup" || backup=""
        fi
        if ! mv -fT -- "${renames[i]}" "$target"; then
            undo_commit
            refuse "Could not put $target in place; nothing was changed."
        fi
        done+=("$target")
        backups+=("$backup")
    done
    renames=()
}

# Called by commit_staged, whose done and backups it sees.
undo_commit() {
    local j
    for ((j = 0; j < ${#done[@]}; j++)); do
        if [[ -n "${backups[j]}" ]]; then
            mv -fT -- "${backups[j]}" "${done[j]}" || true
        else
            rm -f -- "${done[j]}"
        fi
    done
}

# One field of the mount that holds FOLDER: TARGET, FSTYPE or OPTIONS.
mount_field() {
    findmnt -n -o "$2" -T "$1" 2>/dev/null || true
}

has_mount_option() {
    [[ ",$(mount_field "$1" OPTIONS)," == *",$2,"* ]]
}

# Refuses a folder that the launcher cannot live in, saying why and what to do. Both needs
# are tried for real, with a small script written there, marked executable and run, because
# access rules, mount options and file system quirks (FAT cards mounted so that only .exe
# files are programs) all show up that way and no list of them is complete.
check_folder() {
    local folder="$1" probe made mount_point
    [[ -d "$folder" ]] || refuse "Not a folder: $folder"
    mount_point="$(mount_field "$folder" TARGET)"
    reserve_temporary "$folder" .tebrix-probe
    probe="$temporary"
    if ! made="$(LC_ALL=C && set -o noclobber && : 2>&1 >"$probe")"; then
        if has_mount_option "$folder" ro; then
            refuse "Cannot put Tebrix into $folder: it is on $mount_point, which is mounted read-only." \
                "Remount it read-write (sudo mount -o remount,rw '$mount_point'), or for an SD card" \
                "check its lock switch; or choose a folder on another disk."
        fi
        refuse "Cannot put Tebrix into $folder: no new file can be made there (${made##*: })." \
            "Choose a folder you may write to, or ask its owner for write permission."
    fi
    printf '#!/bin/sh\n' >"$probe"
    if chmod 755 "$probe" 2>/dev/null && "$probe" 2>/dev/null; then
        return
    fi
    if has_mount_option "$folder" noexec; then
        refuse "Cannot put Tebrix into $folder: it is on $mount_point, which is mounted noexec," \
            "so no program can run from there. Remount it with programs allowed" \
            "(sudo mount -o remount,exec '$mount_point'), or keep the images and Tebrix on another disk."
    fi
    refuse "Cannot put Tebrix into $folder: programs cannot run from there, as its file system" \
        "($(mount_field "$folder" FSTYPE), mounted on $mount_point with $(mount_field "$folder" OPTIONS))" \
        "does not keep files marked executable. FAT and exFAT cards are often mounted so that" \
        "only .exe files run: mount it with exec and without showexec, with an fmask that" \
        "allows execution (e.g. fmask=0022), or keep the images and Tebrix on another disk."
}

# Stages the copies of BINARY and the user guide in FOLDER.
stage_launcher() {
    local binary="$1" folder="$2"
    stage "$folder/tebrix" 755 <"$binary"
    stage "$folder/Tebrix.txt" 644 <"$repo/doc/Tebrix.txt"
}
