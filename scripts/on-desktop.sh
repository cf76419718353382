#!/usr/bin/env bash
# Runs the command on a virtual X server with a window manager, as on a desktop, where a window
# that is shown gets the focus: xvfb-run starts the server, openbox manages the windows.
set -euo pipefail
if [ -z "${SKELMARCH_ON_DESKTOP:-}" ]; then
    exec env SKELMARCH_ON_DESKTOP=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# The window manager names itself on the root window once it manages the screen.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
"$@"
