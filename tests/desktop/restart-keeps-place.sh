#!/usr/bin/env bash
# Under a real window manager the window frame is known only once the window is on screen,
# which the offscreen tests cannot show. This starts the game five times under Xvfb with
# openbox, closes it as a player would (Alt+F4), and checks that the stored window rectangle
# is the same after every run: a restart puts the window where it was.
#
# Needs Xvfb, openbox and xdotool (Debian: xvfb openbox xdotool); skips (exit 77) without them.
# Usage: tests/desktop/restart-keeps-place.sh [path to the quillmoor executable]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="${1:-$here/build/app/quillmoor}"
source "$here/tests/desktop/desktop-session.sh"
desktop_start

places=()
for run in 1 2 3 4 5; do
  "$game" >/dev/null 2>&1 & pid=$!
  window=$(desktop_window '^Quillmoor')
  [ -n "$window" ] || { echo "run $run: no window"; kill "$pid"; exit 1; }
  sleep 2
  xdotool windowactivate --sync "$window" key alt+F4
  wait "$pid"
  place=$(grep '^MainScreen=' "$data/Quillmoor/Options.ini")
  echo "run $run: $place"
  places+=("$place")
done
for place in "${places[@]}"; do
  [ "$place" = "${places[0]}" ] || { echo "FAIL: the window moved between restarts"; exit 1; }
done
echo "PASS: the same place after every restart"
