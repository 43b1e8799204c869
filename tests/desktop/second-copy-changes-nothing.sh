#!/usr/bin/env bash
# A second start on the same data folder must leave the running game and its files alone:
# it brings the running window to the front, tells the player, and ends. This starts the game
# under Xvfb with openbox, records every file of the data folder, starts a second copy,
# answers its message, and checks that the second copy ended and that no file changed.
#
# Needs Xvfb, openbox and xdotool (Debian: xvfb openbox xdotool); skips (exit 77) without them.
# Usage: tests/desktop/second-copy-changes-nothing.sh [path to the quillmoor executable]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="${1:-$here/build/app/quillmoor}"
source "$here/tests/desktop/desktop-session.sh"
desktop_start

"$game" >/dev/null 2>&1 & first=$!
desktop_pids="$first $desktop_pids"
window=$(desktop_window '^Quillmoor [0-9]')
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 2
before=$(cd "$data/Quillmoor" && ls -l --time-style=full-iso && md5sum ./*)

"$game" >/dev/null 2>&1 & second=$!
box=$(desktop_window '^Quillmoor$')
[ -n "$box" ] || { echo "FAIL: the second copy told the player nothing"; kill "$second"; exit 1; }
xdotool windowactivate --sync "$box" key Return
wait "$second" || { echo "FAIL: the second copy did not end cleanly"; exit 1; }
kill -0 "$first" || { echo "FAIL: the first copy is gone"; exit 1; }
after=$(cd "$data/Quillmoor" && ls -l --time-style=full-iso && md5sum ./*)
[ "$before" = "$after" ] || { echo "FAIL: the second copy changed the data folder"; diff <(echo "$before") <(echo "$after"); exit 1; }
echo "PASS: the second copy woke the first and changed nothing"
