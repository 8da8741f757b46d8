#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of them. Build first.
# Debian's default clang-tidy 14 cannot read the ranges of g++ 12's library; install clang-tidy-19.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

find "${@:-src}" -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy-19 -p build/release --quiet
