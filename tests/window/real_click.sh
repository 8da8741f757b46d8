#!/usr/bin/env bash
# Under a virtual display, clicks the sandbox's button with the real pointer until the sandbox has finished.
set -u
"$@" &
sandbox=$!

while kill -0 "$sandbox" 2>/dev/null; do
    xdotool search --name '^Sandbox$' mousemove --window %1 320 324 click 1 2>/dev/null
    sleep 0.5
done
wait "$sandbox"
