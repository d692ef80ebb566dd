#!/usr/bin/env bash
# Builds the Debian package of Tebrix: tebrix_<version>_<arch>.deb, in build-package/packages/.
# Usage: tools/package.sh
# Its library dependencies are found by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build-package/packages/tebrix_<version>_<arch>.deb
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-package"
export CMAKE_GENERATOR=Ninja # for a new build folder; an existing one keeps its own

if [[ "${1:-}" == --help || "${1:-}" == -h ]]; then
    sed -n '2,5s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
    exit 0
fi
(($# == 0)) || { echo "Usage: tools/package.sh" >&2; exit 2; }

"$repo/tools/install-deps.sh" package
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DTEBRIX_DEBIAN_PACKAGE=ON
cmake --build "$build" --target tebrix tebrix_dist_files
# cpack runs every target's install rules: build only what is installed, not the tools.
(cd "$build" && cpack -G DEB -B "$build/packages")
deb=("$build"/packages/tebrix_*.deb)
echo "${deb[0]}"
