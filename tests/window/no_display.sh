#!/usr/bin/env bash
# Without a display the game must fail with a single line that says so.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --profile "$2" 2>&1) && exit 1
echo "$said"
[[ $(wc -l <<<"$said") == 1 && $said == *display* ]]
