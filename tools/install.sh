#!/usr/bin/env bash
# Puts the launcher into a folder of cartridge images and into the desktop menu.
# Usage: tools/install.sh FOLDER
#            builds tebrix (Release, in build/), copies it and the user guide Tebrix.txt into
#            FOLDER, and adds a menu entry "Tebrix (FOLDER's name)" that starts that copy.
#            Run again, it updates both. Each folder gets an entry of its own.
#        tools/install.sh --remove FOLDER
#            takes that entry and the two copies away again; nothing else in FOLDER.
# The entry and the icon go under $XDG_DATA_HOME (by default ~/.local/share) of the user
# who runs it. With TEBRIX_BINARY=PATH it installs that already-built tebrix instead of
# building one (the tests do, so the suite does not build twice).
set -euo pipefail
# shellcheck source=SCRIPTDIR/copy-launcher.sh
source "$(dirname "${BASH_SOURCE[0]}")/copy-launcher.sh"

usage() {
    echo "Usage: tools/install.sh [--remove] FOLDER" >&2
    exit 2
}

app_id=example.vexwerk.Tebrix

# A value in the key file format of desktop entries, with its escapes.
desktop_value() {
    local value="$1"
    value="${value//\\/\\\\}"
    value="${value//$'\n'/\\n}"
    value="${value//$'\t'/\\t}"
    value="${value//$'\r'/\\r}"
    printf '%s' "$value"
}

# PATH as the one argument of an Exec key: in double quotes, with the four characters that
# are special there escaped by a backslash, and % doubled so that it is no field code.
exec_argument() {
    local argument="$1"
    argument="${argument//\\/\\\\}"
    argument="${argument//\"/\\\"}"
    argument="${argument//\`/\\\`}"
    argument="${argument//\$/\\\$}"
    argument="${argument//%/%%}"
    printf '"%s"' "$argument"
}

# The Exec key's command for PROGRAM. GLib looks a program up before it turns %% into %,
# so it would not find one whose path holds a %: such a program is started through env.
exec_command() {
    local program="$1"
    [[ "$program" != *%* ]] || printf 'env '
    exec_argument "$program"
}

# The template with the keys that name the folder and its copy of tebrix filled in.
desktop_entry() {
    local folder="$1"
    name="$(desktop_value "Tebrix (${folder##*/})")" \
        try_exec="$(desktop_value "$folder/tebrix")" \
        exec="$(desktop_value "$(exec_command "$folder/tebrix")")" \
        path="$(desktop_value "$folder")" \
        awk '/^#/ { next }
             /^Name=/ { print "Name=" ENVIRON["name"]; next }
             /^TryExec=/ { print "TryExec=" ENVIRON["try_exec"]; next }
             /^Exec=/ { print "Exec=" ENVIRON["exec"]; print "Path=" ENVIRON["path"]; next }
             { print }' "$repo/dist/$app_id.desktop"
}

# Desktop entries are UTF-8 text, and the key file format has escapes for only three
# control characters.
check_folder_name() {
    local folder="$1"
    if ! iconv -f UTF-8 -t UTF-8 <<<"$folder" >/dev/null 2>&1; then
        refuse "Cannot add a menu entry for $folder: its name is not UTF-8 text." \
            "Rename the folder, or start tebrix in it by hand."
    fi
    local LC_ALL=C
    if [[ "${folder//[$'\n\t\r']/}" == *[[:cntrl:]]* ]]; then
        refuse "Cannot add a menu entry for $folder: its name holds control characters." \
            "Rename the folder, or start tebrix in it by hand."
    fi
}

# Menus and icon themes that keep caches see the change at once; both tools are optional.
refresh_menu_caches() {
    if command -v update-desktop-database >/dev/null && [[ -d "$applications" ]]; then
        update-desktop-database -q "$applications" || true
    fi
    if command -v gtk-update-icon-cache >/dev/null && [[ -d "$icons" ]]; then
        gtk-update-icon-cache -q -t -f "$icons" || true
    fi
}

install_launcher() {
    local folder="$1" binary="${TEBRIX_BINARY:-}" entry_text
    check_folder_name "$folder"
    check_folder "$folder"
    if [[ -z "$binary" ]]; then
        build_release tebrix
        binary="$repo/build/src/app/tebrix"
    fi
    [[ -x "$binary" ]] || refuse "Not a program: $binary"

    mkdir -p "$applications" "${icon%/*}"
    stage_launcher "$binary" "$folder"
    stage "$icon" 644 <"$repo/src/ui/resources/tebrix.svg"
    entry_text="$(desktop_entry "$folder")"
    stage "$entry" 644 <<<"$entry_text"
    commit_staged
    refresh_menu_caches
    echo "Tebrix is in $folder, and in the menu as \"Tebrix (${folder##*/})\"."
}

remove_launcher() {
    local folder="$1" others
    rm -f -- "$entry"
    others=("$applications/$app_id".folder_*.desktop)
    [[ -e "${others[0]}" ]] || rm -f -- "$icon"
    refresh_menu_caches
    rm -f -- "$folder/tebrix" "$folder/Tebrix.txt"
    echo "Tebrix is gone from $folder and from the menu."
}

remove=false
if [[ "${1:-}" == --remove ]]; then
    remove=true
    shift
fi
(($# == 1)) || usage

# Absolute and with links resolved, so that one folder always gets the same entry.
IFS= read -r -d '' folder < <(realpath -z -m -- "$1")
data="${XDG_DATA_HOME:-}"
[[ "$data" == /* ]] || data="$HOME/.local/share" # a relative one is to be ignored
applications="$data/applications"
icons="$data/icons/hicolor"
icon="$icons/scalable/apps/$app_id.svg"
entry="$applications/$app_id.folder_$(printf '%s' "$folder" | sha256sum | cut -c1-16).desktop"

if $remove; then
    remove_launcher "$folder"
else
    install_launcher "$folder"
fi
