#!/usr/bin/env bash
# Installs the Debian packages that Tebrix needs, in sets:
#   tools/install-deps.sh             building and running the launcher (tools/run.sh, install.sh)
#   tools/install-deps.sh test        that, and what the test suite and its checks need
#   tools/install-deps.sh bench       that, and Google Benchmark and FUSE for the benchmarks
#   tools/install-deps.sh package     that, and what building and checking the Debian package needs
# Sets can be combined (tools/install-deps.sh test bench). A machine that already has them
# all does no apt work at all.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build qt6-base-dev qt6-svg-dev
    libglib2.0-dev   # g_shell_parse_argv splits the other command as a shell would
    libxcb1-dev      # the window manager hints that Qt gives no say over
    liburing-dev     # a warm folder's headers read a batch at a time
    libqt6svg6       # the SVG icon plugin, loaded at run time
    fonts-urw-base35 # Nimbus Sans and Nimbus Mono PS stand in for Tahoma and Courier
    fonts-wine       # a face with Tahoma's metrics, loaded by the launcher itself
    fonts-dejavu-extra # DejaVu Sans Condensed Bold, the bold texts' face
    qt6-l10n-tools qt6-tools-dev # lrelease builds the translations in, lupdate gathers texts
    qt6-translations-l10n        # Qt's own texts (the folder chooser's) in the user's language
)
test_packages=(
    clang libclang-rt-14-dev # the fuzzer and the sanitizer runtimes
    clang-format
    desktop-file-utils # desktop-file-validate, for the menu entry
    appstream          # appstreamcli, for the metainfo file
    mandoc             # mandoc -T lint, for the man page
    libglib2.0-bin     # gio, which starts the menu entry the way a desktop does
    xvfb xdotool dbus at-spi2-core python3-pyatspi # the windows on a real X server, read
                                                   # through the accessibility bus
    openbox x11-utils # a window manager, and xprop to read the hints it is given
    libfuse3-dev pkgconf # a share whose server stalls, served by the window tests themselves
)
package_packages=(
    dpkg-dev # dpkg-shlibdeps, which finds the package's dependencies
    lintian  # Debian's checks of a package
)
bench_packages=(
    libbenchmark-dev         # Google Benchmark
    libfuse3-dev fuse3 pkgconf # the slow file system of the slow-storage part
)

usage() {
    echo "Usage: tools/install-deps.sh [test] [bench] [package]" >&2
    exit 2
}

packages=("${run_packages[@]}")
for set in "$@"; do
    case "$set" in
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    *) usage ;;
    esac
done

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
