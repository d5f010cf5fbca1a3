#!/usr/bin/env bash
# A ".TV_HOSTNAME" file beside the program names the service host: the update check at
# start must go to it. The program is copied into a folder of its own with the file naming
# a local port, where a listener waits for the connection.
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/program"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/program/tarvello"
python3 - "$work" <<'PY' &
import socket, sys
work = sys.argv[1]
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
s.settimeout(60)
with open(work + "/port.tmp", "w") as f:
    f.write(str(s.getsockname()[1]))
import os
os.rename(work + "/port.tmp", work + "/port")
try:
    s.accept()
    open(work + "/connected", "w").close()
except socket.timeout:
    pass
PY
timeout 10 bash -c "until [ -s '$work/port' ]; do sleep 0.05; done"
printf '127.0.0.1:%s\n' "$(cat "$work/port")" > "$work/program/.TV_HOSTNAME"
QT_QPA_PLATFORM=offscreen "$work/program/tarvello" >/dev/null 2>&1 &
timeout 30 bash -c "until [ -e '$work/connected' ]; do sleep 0.1; done" \
  || { echo "the program did not turn to the host of .TV_HOSTNAME"; exit 1; }
echo ok
