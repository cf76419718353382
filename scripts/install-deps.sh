#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing (through sudo
# when not root). xvfb, xauth, openbox and x11-utils give the acceptance test an X server with a
# window manager (scripts/on-desktop.sh); Qt's xcb platform plugin comes with libqt6gui6. The
# test trees link with lld (scripts/test.sh), several times faster than the default linker.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-dev lld qt6-base-dev qt6-tools-dev
          qt6-tools-dev-tools qt6-l10n-tools libgl-dev fonts-dejavu-core xvfb xauth openbox x11-utils)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
