#!/bin/sh
# Runs a test on an X display of its own under a window manager, as the windows stand on a
# classroom computer. Without the tools for it the test is skipped (exit code 77), saying why.
set -u
for tool in xvfb-run openbox xdotool xwininfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed; scripts/install-dependencies installs it"
    exit 77
  fi
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  # Windows shown before the manager runs would start unframed.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "openbox did not start"; kill "$manager"; exit 1; }
    sleep 0.1
  done
  "$@"
  status=$?
  kill "$manager"
  exit "$status"
' window-manager "$@"
