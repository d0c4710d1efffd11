#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour checks and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure_packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --preset debug -j "$jobs" "$@"
