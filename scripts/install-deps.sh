#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are
# missing, so a machine that has them all is never touched.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libzip-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation2 fontconfig
    python3 python3-dbfread python3-dbf poppler-utils unrtf strace unzip
    libcurl4-openssl-dev qtkeychain-qt6-dev python3-aiosmtpd openssl
    xvfb xdotool
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
