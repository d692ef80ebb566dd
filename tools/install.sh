#!/usr/bin/env bash
# Installs Tebrix for the user who runs it and puts folders of images into the menu.
set -euo pipefail
# shellcheck source=SCRIPTDIR/copy-launcher.sh
source "$(dirname "${BASH_SOURCE[0]}")/copy-launcher.sh"

usage() {
    cat <<'EOF'
Usage: tools/install.sh FOLDER           install Tebrix for you and add FOLDER to the menu
       tools/install.sh --remove FOLDER  take FOLDER's menu entry away again
       tools/install.sh --uninstall      remove Tebrix, every menu entry this script made and
                                         those tebrix --add-to-menu made for it
       tools/install.sh --help           show this

FOLDER is a folder of Game Boy images (.gb, .cgb, .gbc). Tebrix is built once (Release, in
build/) and installed into ~/.local: ~/.local/bin/tebrix, its guide, man page, icon, its menu
entry "Tebrix" (which opens the folder you last showed it, or asks for one; "Open With" offers
it for images) and "Open in Tebrix" on folders in the file managers. The menu also gets
"Tebrix (FOLDER's name)", which starts that one program on FOLDER; nothing is written into
FOLDER, so a read-only card or a stick that runs no programs works too. Run it again to
update; each folder gets an entry of its own. Nothing needs root. With TEBRIX_BUILD=DIR it installs from that existing build
folder instead of building.
EOF
}

# Where things go, or what is missing to know it.
find_places() {
    if [[ "${HOME:-}" != /* ]]; then
        refuse "install.sh installs Tebrix for you, under your home folder, but HOME is not set" \
            "to an absolute path. Run it as yourself in a login session, or set HOME."
    fi
    # The manifest holds a path a line: a line break in one would split it into others.
    if [[ "$HOME" == *$'\n'* || "${XDG_DATA_HOME:-}" == *$'\n'* ]]; then
        refuse "install.sh cannot install Tebrix for you: your home folder (HOME) or XDG_DATA_HOME" \
            "holds a line break, and the list of what it installs keeps one path a line." \
            "Nothing was changed. tools/run.sh FOLDER puts a copy of Tebrix into FOLDER instead."
    fi
    prefix="$HOME/.local"
    manifest="$prefix/share/tebrix/installed-files"
    # Where the program puts the user's menu entries (menu::userApplicationsFolder).
    local data="${XDG_DATA_HOME:-}"
    [[ "$data" == /* ]] || data="$HOME/.local/share"
    applications="$data/applications"
}

# What this script installed before, one path a line; none on a first run.
read_manifest() {
    installed=()
    [[ -f "$manifest" ]] || return 0
    local line
    while IFS= read -r line; do
        installed+=("$line")
    done <"$manifest"
}

is_ours() {
    local path="$1" line
    for line in "${installed[@]}"; do
        [[ "$line" == "$path" ]] && return 0
    done
    return 1
}

# The menu entry file of FOLDER (its real path) in $entry, named as the program names it
# (common::desktopEntryName): the application id, then the start of the SHA-256 of the
# folder's path. Known here, a conflict is found before anything is built, and without a
# program to ask, such as after the package that made the entry was removed.
entry_of() {
    local folder="$1" app_id hash
    app_id="$(sed -n 's/^set(TEBRIX_APP_ID \([^ )]*\))$/\1/p' "$repo/CMakeLists.txt")"
    hash="$(printf '%s' "$folder" | sha256sum)"
    entry="$applications/$app_id.folder_${hash:0:16}.desktop"
}

# An entry the earlier install.sh wrote: it started a copy of tebrix inside the folder.
is_earlier_entry() {
    local entry="$1" folder="$2"
    grep -qxF "Path=$folder" "$entry" 2>/dev/null
}

# An entry that `tebrix --add-to-menu` made for a program that is gone, as the package's
# entries are once it is removed: its TryExec names a tebrix that no longer runs, so it
# starts nothing and is Tebrix's own to replace.
is_entry_of_gone_program() {
    local entry="$1" program
    program="$(sed -n 's/^TryExec=//p' "$entry" | head -n 1)"
    [[ "${program##*/}" == tebrix ]] && ! command -v -- "$program" >/dev/null
}

# FOLDER's menu entry, in $entry, may be written: there is none, or it is one that Tebrix may
# replace, said in $replaces (ours, earlier or gone). Anything else is refused, before
# anything is built or changed, with the command that takes it away.
check_folder_entry() {
    local folder="$1"
    entry_of "$folder"
    replaces=""
    if [[ ! -e "$entry" ]]; then
        return
    elif is_ours "$entry"; then
        replaces=ours
    elif is_earlier_entry "$entry" "$folder"; then
        replaces=earlier
    elif is_entry_of_gone_program "$entry"; then
        replaces=gone
    else
        refuse "$entry is there already, the menu entry for $folder, and was not made by" \
            "install.sh nor by a Tebrix that is gone; nothing was changed. If you no longer" \
            "need it, remove it, then run install.sh again:" \
            "  rm -- $(printf '%q' "$entry")"
    fi
}

refresh_menu_caches() {
    if command -v update-desktop-database >/dev/null && [[ -d "$applications" ]]; then
        update-desktop-database -q "$applications" || true
    fi
    if command -v gtk-update-icon-cache >/dev/null && [[ -d "$prefix/share/icons/hicolor" ]]; then
        gtk-update-icon-cache -q -t -f "$prefix/share/icons/hicolor" || true
    fi
}

# The folder as the menu entry names it, refused with what to do when it is not there.
real_folder() {
    local given="$1"
    if [[ ! -e "$given" ]]; then
        refuse "No such folder: $given (create it first: mkdir -p '$given')"
    fi
    [[ -d "$given" ]] || refuse "Not a folder: $given"
    IFS= read -r -d '' folder < <(realpath -z -- "$given")
}

# Installs the build into a staging folder, then stages each file beside its place under
# the prefix; commit_staged puts them all in place at once.
stage_install() {
    local build="$1" file target
    # In the home folder, where the new program can be tried: /tmp may be mounted noexec.
    reserve_temporary "$HOME" .tebrix-install
    staging="$temporary"
    mkdir -m 700 -- "$staging"
    DESTDIR="$staging" cmake --install "$build" --prefix "$prefix" >/dev/null
    # Dolphin takes a service menu from the home folder only when it is executable.
    chmod +x "$staging$prefix"/share/kio/servicemenus/*.desktop
    new_files=()
    while IFS= read -r -d '' file; do
        target="${file#"$staging"}"
        if [[ -e "$target" ]] && ! is_ours "$target" && ! cmp -s -- "$file" "$target"; then
            refuse "$target is there already and was not installed by install.sh;" \
                "move it away first. Nothing was changed."
        fi
        new_files+=("$target")
    done < <(find "$staging" \( -type f -o -type l \) -print0)
    check_menu_entry "$staging$prefix/bin/tebrix"
    for target in "${new_files[@]}"; do
        make_folder "${target%/*}"
        # shellcheck disable=SC2094 # reads the staged file, writes beside the target
        stage "$target" "$(stat -c %a -- "$staging$target")" <"$staging$target"
    done
}

# Tries the menu entry with the new program in a scratch place first, so that a folder name
# no entry can hold is refused before anything is installed.
check_menu_entry() {
    local program="$1" scratch said
    reserve_temporary "${TMPDIR:-/tmp}" tebrix-menu
    scratch="$temporary"
    mkdir -m 700 -- "$scratch"
    if ! said="$(XDG_DATA_HOME="$scratch" "$program" --add-to-menu "$folder" 2>&1)"; then
        refuse "$said"
    fi
    rm -rf -- "$scratch"
}

# mkdir -p that notes the folders it made, for clean_up to take away after a failure.
made_folders=()
make_folder() {
    local path="$1" missing=()
    while [[ ! -d "$path" ]]; do
        missing=("$path" "${missing[@]}")
        path="${path%/*}"
    done
    for path in "${missing[@]}"; do
        mkdir -- "$path"
        made_folders=("$path" "${made_folders[@]}")
    done
}

# Whatever happened: no staging folder or temporary is left (both are temporaries), and a
# run that did not get as far as putting its files in place leaves no folder it made either.
committed=false
clean_up() {
    local path
    remove_temporaries
    $committed && return
    for path in "${made_folders[@]}"; do
        rmdir -- "$path" 2>/dev/null || true
    done
}
trap clean_up EXIT

# Staged in this shell, not at the end of a pipe: a pipe's subshell would keep the staged
# file from commit_staged and from the clean-up.
write_manifest() {
    local entry="$1"
    make_folder "${manifest%/*}"
    stage "$manifest" 644 < <(printf '%s\n' "${installed[@]}" "${new_files[@]}" "$entry" |
        sed '/^$/d' | sort -u)
}

install_for_folder() {
    local build="${TEBRIX_BUILD:-}" entry replaces
    find_places
    real_folder "$1"
    read_manifest
    check_folder_entry "$folder"
    if [[ -z "$build" ]]; then
        build_release tebrix tebrix_dist_files
        build="$repo/build"
    fi
    stage_install "$build"
    write_manifest "$entry"
    commit_staged
    committed=true
    "$prefix/bin/tebrix" --add-to-menu "$folder" >/dev/null
    refresh_menu_caches
    echo "Tebrix is installed in $prefix/bin, and in the menu as \"Tebrix (${folder##*/})\"."
    if [[ ":$PATH:" != *":$prefix/bin:"* ]]; then
        echo "$prefix/bin is not on your PATH: typing tebrix, and Open With on a folder or an"
        echo "image, work once it is (Debian adds it at login when the folder exists, so log"
        echo "out and in again)."
    fi
    if [[ "$replaces" == earlier ]]; then
        echo "It replaces the menu entry of an earlier install, which started a copy of tebrix"
        echo "in $folder."
    elif [[ "$replaces" == gone ]]; then
        echo "It replaces the menu entry for $folder that a Tebrix no longer there had left."
    fi
    if [[ -e "$folder/tebrix" || -e "$folder/Tebrix.txt" ]]; then
        echo "The copies of tebrix and Tebrix.txt in $folder are left as they are; delete them if"
        echo "you do not use them any more."
    fi
}

remove_folder() {
    local entry
    find_places
    read_manifest
    IFS= read -r -d '' folder < <(realpath -z -m -- "$1")
    entry_of "$folder"
    if [[ ! -e "$entry" ]]; then
        echo "The menu holds no entry for $folder."
        return
    fi
    if ! is_ours "$entry" && ! is_earlier_entry "$entry" "$folder"; then
        refuse "$entry was not made by install.sh; it is left as it is."
    fi
    rm -f -- "$entry"
    if is_ours "$entry"; then
        stage "$manifest" 644 < <(printf '%s\n' "${installed[@]}" | grep -vxF -- "$entry" || true)
        commit_staged
    fi
    refresh_menu_caches
    echo "The menu entry for $folder is gone."
}

# A desktop tool's CACHE in FOLDER, once no file is left there for it to describe: the
# folder install.sh made for its own files can go with it.
remove_cache_of_nothing() {
    local folder="$1" cache="$2"
    [[ -f "$folder/$cache" ]] || return 0
    if [[ -z "$(find "$folder" -mindepth 1 ! -type d ! -name "$cache" -print -quit)" ]]; then
        rm -f -- "$folder/$cache"
    fi
}

# The menu entries that `tebrix --add-to-menu` made for the program about to go: they name
# it in TryExec (by the path it ran from, links resolved) and would start nothing. Entries of
# another tebrix, such as the package's, stay.
# Every folder's entry is named as $entry is, after the application id (see entry_of).
remove_entries_of_program() {
    local program="$prefix/bin/tebrix" real candidate entry
    entry_of /
    real="$(realpath -e -- "$program" 2>/dev/null || printf '%s' "$program")"
    for candidate in "${entry%.folder_*}".folder_*.desktop; do
        [[ -f "$candidate" ]] || continue
        if grep -qxF -e "TryExec=$program" -e "TryExec=$real" "$candidate"; then
            rm -f -- "$candidate"
        fi
    done
}

uninstall() {
    local path data
    find_places
    read_manifest
    if ((${#installed[@]} == 0)); then
        echo "install.sh has installed nothing here ($manifest is missing)."
        return
    fi
    data="${applications%/*}"
    remove_entries_of_program
    for path in "${installed[@]}"; do
        rm -f -- "$path"
    done
    rm -f -- "$manifest"
    refresh_menu_caches
    remove_cache_of_nothing "$applications" mimeinfo.cache
    remove_cache_of_nothing "$prefix/share/icons/hicolor" icon-theme.cache
    # The folders they leave empty, up to but not including the prefix and the data folder.
    for path in "${installed[@]}" "$manifest"; do
        path="${path%/*}"
        while [[ "$path" == "$prefix"/* && "$path" != "$data" ]] && rmdir -- "$path" 2>/dev/null; do
            path="${path%/*}"
        done
    done
    echo "Tebrix and the menu entries made for it, by install.sh or tebrix --add-to-menu, are gone."
}

case "${1:-}" in
--help | -h)
    usage
    exit 0
    ;;
--remove)
    (($# == 2)) || { usage >&2; exit 2; }
    remove_folder "$2"
    ;;
--uninstall)
    (($# == 1)) || { usage >&2; exit 2; }
    uninstall
    ;;
-*)
    usage >&2
    exit 2
    ;;
*)
    (($# == 1)) || { usage >&2; exit 2; }
    install_for_folder "$1"
    ;;
esac
