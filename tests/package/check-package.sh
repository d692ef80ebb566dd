#!/usr/bin/env bash
# The Debian package as a Debian 12 machine meets it, in two checks:
#   lint     lintian finds no error and no warning (the informational tags are left to read);
#   install  apt-get installs it, tebrix runs from /usr/bin and has its man page, apt-get
#            removes it and none of its files is left. Needs root (or sudo), and a machine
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
    local removed=false
    trap '$removed || "${apt[@]}" remove -y tebrix' RETURN
    [[ "$(command -v tebrix)" == /usr/bin/tebrix ]]
    [[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tebrix --version)" == "Tebrix "* ]]
    man -w tebrix >/dev/null
    "${apt[@]}" remove -y tebrix
    removed=true
    for file in "${files[@]}"; do
        [[ ! -e "$file" ]] || leftovers+=("$file")
    done
    if ((${#leftovers[@]} > 0)) || dpkg-query -W tebrix 2>/dev/null | grep -q .; then
        echo "Left after apt-get remove: ${leftovers[*]:-its record in dpkg}" >&2
        return 1
    fi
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
