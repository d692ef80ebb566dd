#!/usr/bin/env bash
# Builds the Debian package of Tebrix: tebrix_<version>_<arch>.deb, in build-package/packages/.
# Usage: tools/package.sh
# Its library dependencies are found by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build-package/packages/tebrix_<version>_<arch>.deb
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-package" # the package preset's

if [[ "${1:-}" == --help || "${1:-}" == -h ]]; then
    sed -n '2,5s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
    exit 0
fi
(($# == 0)) || { echo "Usage: tools/package.sh" >&2; exit 2; }

"$repo/tools/install-deps.sh" package
cd "$repo" # the presets are read from the current folder
cmake --preset package
# cpack runs every target's install rules: the build preset makes only what is installed.
cmake --build --preset package
cpack --preset package
deb=("$build"/packages/tebrix_*.deb)
echo "${deb[0]}"
