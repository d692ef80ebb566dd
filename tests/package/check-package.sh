#!/usr/bin/env bash
# The Debian package as a Debian 12 machine meets it, in two checks:
#   lint     lintian finds no error and no warning (the informational tags are left to read);
#   install  apt-get installs it, tebrix runs from /usr/bin and has its man page, its menu
#            entry and folder actions (no claim on every folder), apt-get removes it and
#            none of its files is left. Needs root (or sudo), and a machine
#            where tebrix is not installed otherwise.
# Usage: tests/package/check-package.sh lint|install PACKAGE.deb
set -euo pipefail

lint() {
    lintian --fail-on error,warning "$1"
}

install_and_remove() {
    local deb="$1" files leftovers=()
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
# the file manager's), and "Open in Tebrix" in the file managers' own action folders. The
# application id is the name the package gives its menu entry.
check_installed_entries() {
    local share=/usr/share app_id fresh entry
    app_id="$(dpkg -L tebrix | sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p')"
    [[ -n "$app_id" && "$app_id" != *$'\n'* ]]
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

usage() {
    echo "Usage: tests/package/check-package.sh lint|install PACKAGE.deb" >&2
    exit 2
}

(($# == 2)) || usage
[[ -f "$2" ]] || { echo "There is no package $2" >&2; exit 1; }
case "$1" in
lint) lint "$2" ;;
install) install_and_remove "$2" ;;
*) usage ;;
esac
