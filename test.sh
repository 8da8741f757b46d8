#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
# PRESET=sanitize does the same under AddressSanitizer and UBSan, without the long tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${PRESET:-release}

scripts/install-packages.sh --tests
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
