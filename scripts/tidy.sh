#!/usr/bin/env bash
# Runs clang-tidy over the given files or folders, or over src, tools and tests. Build the release preset first.
# It takes Debian 12's clang-tidy-16: the default clang-tidy 14 cannot read the ranges of g++ 12's library.
# JOBS sets how many run at once (all cores by default). The whole run takes some 48 minutes of CPU, about 6 on 8 cores.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

command -v clang-tidy-16 >/dev/null || {
    echo "clang-tidy-16 is missing: apt-get install clang-tidy-16" >&2
    exit 1
}
[[ -f build/release/compile_commands.json ]] || {
    echo "build/release/compile_commands.json is missing: build the release preset first" >&2
    exit 1
}

(($#)) || set -- src tools tests
# The sanitizers' own shim is only built under them, so the release build has no command for it.
find "$@" -name '*.cpp' -not -path '*tests/sanitize/*' -print0 |
    xargs -0 -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build/release --quiet 2> >(grep -v ' warnings\? generated\.$' >&2)
