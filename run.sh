#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    scripts/install-packages.sh
    cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target kickstand
)
exec "$root/build/release/bin/kickstand" "$@"
