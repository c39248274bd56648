#!/usr/bin/env bash
# Proves the table engine on Windows: cross-compiles src/dbf and its
# GoogleTest tests with Debian's MinGW-w64 toolchain into build-windows/
# (out of the normal build) and runs them under Wine. Installs the toolchain,
# Wine and the GoogleTest sources when missing. Exits with the tests' result.
#
#     ./scripts/windows-check.sh [--gtest_filter=...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${RINGVALE_WINDOWS_BUILD:-$here/build-windows}"

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64)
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

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here/scripts/windows" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/scripts/windows/mingw-w64.cmake" >/dev/null
fi
cmake --build "$build" --target test_dbf

# A Wine prefix of its own, without the Mono and Gecko installers' dialogs.
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || command -v wine)
echo "Running test_dbf.exe under $("$wine" --version)"
set +e
"$wine" "$build/test_dbf.exe" "$@"
status=$?
set -e
if [ $status -eq 0 ]; then
    echo "windows-check: the engine's tests pass on Windows (Wine)"
else
    echo "windows-check: test_dbf.exe failed (exit $status)" >&2
fi
exit $status
