#!/usr/bin/env bash
# The main road through the built program on a virtual X display (run under xvfb-run -a):
# the start page, a new Kft registration through the menu by keys, quitting through
# Fájl › Kilépés, a start with a document, closing it by Ctrl+F4 without a message box,
# and a second instance beside the first. Pictures go to $TV_SCREENSHOTS when set.
set -euo pipefail
program="$1"
fixture="$2"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
shots="${TV_SCREENSHOTS:-$work}"

wait_window() { timeout 20 xdotool search --sync --onlyvisible --name '^Tarvello$' | head -1; }
# Every visible top-level window is the main window: no message box or dialog is open.
no_dialog() {
  local names
  names="$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sort -u)"
  [ "$names" = "Tarvello" ] || { echo "unexpected windows: $names"; exit 1; }
}

"$program" &
pid=$!
win="$(wait_window)"
[ -n "$win" ] || { echo "no main window"; exit 1; }
sleep 0.5
no_dialog
import -window root "$shots/start-page.png"

# Fájl › Új › Cégbejegyzési kérelem › Korlátolt felelősségű társaság (the fifth entry).
xdotool windowfocus --sync "$win"
xdotool key alt+f j c Down Down Down Down Return
sleep 0.5
no_dialog
import -window root "$shots/new-kft.png"
# Fájl › Kilépés: the new request is not modified, nothing is asked.
xdotool key alt+f k
timeout 20 tail --pid="$pid" -f /dev/null
wait "$pid"

cp "$fixture" "$work/kérelem.xml"
"$program" "$work/kérelem.xml" &
first=$!
win="$(wait_window)"
sleep 0.5
no_dialog
import -window root "$shots/reopened.png"
xdotool windowfocus --sync "$win"
xdotool key ctrl+F4
sleep 0.5
no_dialog
# A second instance opens normally beside the first.
"$program" &
second=$!
timeout 20 bash -c 'until [ "$(xdotool search --onlyvisible --name "^Tarvello$" | wc -l)" -ge 2 ]; do sleep 0.1; done'
kill "$first" "$second"
echo ok
