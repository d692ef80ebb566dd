#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tebrix need, and any
# further packages named as arguments (bench/run.sh names the benchmark's). A machine that
# already has them all does no apt work at all.
set -euo pipefail

packages=(
    build-essential cmake ninja-build qt6-base-dev qt6-svg-dev
    libqt6svg6               # the SVG icon plugin, loaded at run time
    clang libclang-rt-14-dev # the fuzzer and the sanitizer runtimes
    fonts-urw-base35 # Nimbus Sans and Nimbus Mono PS stand in for Tahoma and Courier
    clang-format
    "$@"
)

installed() {
    [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
