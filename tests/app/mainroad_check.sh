#!/usr/bin/env bash
# The main road through the built program on a virtual X display (run under xvfb-run -a):
# the welcome window and the data-protection notice of a first start, the start page, a new Kft registration through the menu by keys, quitting through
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

# The number of visible windows named "Tarvello" (the main window, the welcome window and
# the data-protection notice all are).
count_windows() { xdotool search --onlyvisible --name '^Tarvello$' 2>/dev/null | wc -l; }
wait_count() {
  local end=$((SECONDS + 20))
  until [ "$(count_windows)" -eq "$1" ]; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

"$program" &
pid=$!
win="$(wait_window)"
[ -n "$win" ] || { echo "no main window"; exit 1; }
# A plain first start greets with the welcome window, then the data-protection notice:
# Escape closes each, their boxes left ticked. The welcome waits until the window is
# activated, which without a window manager only the focus does.
xdotool windowfocus --sync "$win"
close_other() {
  local other
  other="$(xdotool search --onlyvisible --name '^Tarvello$' | grep -vx "$win" | head -1)"
  xdotool windowfocus --sync "$other" key Escape
}
wait_count 2 || { echo "no welcome window"; exit 1; }
import -window root "$shots/welcome.png"
close_other
wait_count 1 || { echo "the welcome window stays"; exit 1; }
# The notice waits until the main window is active again.
xdotool windowfocus --sync "$win"
wait_count 2 || { echo "no data-protection notice"; exit 1; }
import -window root "$shots/notice.png"
close_other
wait_count 1 || { echo "the notice stays"; exit 1; }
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
# A second instance opens normally beside the first (with its welcome window).
"$program" &
second=$!
timeout 20 bash -c 'until [ "$(xdotool search --onlyvisible --name "^Tarvello$" | wc -l)" -ge 2 ]; do sleep 0.1; done'
kill "$first" "$second"
echo ok
