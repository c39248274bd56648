#!/usr/bin/env bash
# Fault injection over ringvale-cli's writing commands: each one is killed, or
# has a write fail with ENOSPC or EIO, at every call by which it changes a file,
# and the data root must then be as before or as after the command.
# Run by hand; it is no part of ./scripts/test.sh (a full sweep takes long).
#
#   scripts/crash-check.sh [--build DIR] [--only COMMAND] [--stride K] [--quick]
#                          [--modes kill,ENOSPC,EIO] [--point MODE:CALL:N] [--keep]
#
# --quick tries kill points only, every 10th; a failure prints the --point
# that replays it. scripts/crash-check.py says what is checked.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# Debian's python3 is the one that python3-dbfread installs into; another
# python3 earlier on PATH (pyenv, a venv) would not find it.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3)

missing=()
command -v strace >/dev/null || missing+=(strace)
"$python" -c 'import dbfread' 2>/dev/null || missing+=(python3-dbfread)
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    sudo=""
    [[ $(id -u) == 0 ]] || sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

exec "$python" "$here/scripts/crash-check.py" "$@"
