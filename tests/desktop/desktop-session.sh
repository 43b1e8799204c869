# Sourced by the desktop scripts: a private X server with openbox, a data folder of its own,
# and a wait for a window by its title. Skips (exit 77) where the tools are missing.
# Usage: source it after setting "game"; then desktop_start, and desktop_window TITLE-REGEX.

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$game" ] || { echo "no game at $game (run scripts/build first)"; exit 1; }

desktop_start() {
  display=:$((90 + RANDOM % 100))
  data="$(mktemp -d)"
  trap 'kill ${desktop_pids:-} 2>/dev/null || true; rm -rf "$data"' EXIT
  Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  desktop_pids="$!"
  export DISPLAY="$display" XDG_DATA_HOME="$data"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  desktop_pids="$! $desktop_pids"
  sleep 1
}

# Prints the id of the first visible window whose title matches, waiting up to a minute.
desktop_window() {
  local window=""
  for _ in $(seq 240); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.25
  done
  echo "$window"
}
