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
for tool in Xvfb openbox xdotool md5sum; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$game" ] || { echo "no game at $game (run scripts/build first)"; exit 1; }

display=:$((90 + RANDOM % 100))
data="$(mktemp -d)"
trap 'kill $first $wm $server 2>/dev/null || true; rm -rf "$data"' EXIT
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 & server=$!
export DISPLAY="$display" XDG_DATA_HOME="$data"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
sleep 1

"$game" >/dev/null 2>&1 & first=$!
window=""
for _ in $(seq 240); do
  window=$(xdotool search --onlyvisible --name '^Quillmoor [0-9]' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.25
done
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 2
before=$(cd "$data/Quillmoor" && ls -l --time-style=full-iso && md5sum ./*)

"$game" >/dev/null 2>&1 & second=$!
box=""
for _ in $(seq 120); do
  box=$(xdotool search --onlyvisible --name '^Quillmoor$' 2>/dev/null | head -n 1) || true
  [ -n "$box" ] && break
  sleep 0.25
done
[ -n "$box" ] || { echo "FAIL: the second copy told the player nothing"; kill "$second"; exit 1; }
xdotool windowactivate --sync "$box" key Return
wait "$second" || { echo "FAIL: the second copy did not end cleanly"; exit 1; }
kill -0 "$first" || { echo "FAIL: the first copy is gone"; exit 1; }
after=$(cd "$data/Quillmoor" && ls -l --time-style=full-iso && md5sum ./*)
[ "$before" = "$after" ] || { echo "FAIL: the second copy changed the data folder"; diff <(echo "$before") <(echo "$after"); exit 1; }
echo "PASS: the second copy woke the first and changed nothing"
