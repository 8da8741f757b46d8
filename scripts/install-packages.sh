#!/usr/bin/env bash
# Installs whichever Debian packages are missing: those of the game and, with --tests, those of its checks.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkgconf
    libglm-dev libfmt-dev libspdlog-dev libcli11-dev nlohmann-json3-dev libgtest-dev
    libsdl2-dev libepoxy-dev libfreetype-dev libstb-dev libopenal-dev libsqlite3-dev
    libbullet-dev libbox2d-dev librecast-dev
    libcpp-httplib-dev libssl-dev libsodium-dev libenet-dev ca-certificates
    libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri
    fonts-league-spartan fonts-inter fonts-material-design-icons-iconfont
)
if [[ ${1:-} == --tests ]]; then
    packages+=(clang-format xvfb xauth xdotool openssl)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; it needs the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
        missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
