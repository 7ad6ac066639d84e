#!/usr/bin/env bash
# Makes the README's pictures from the program itself: builds it (as
# tools/dev.sh start does) and writes docs/images/main_window_{pl,en}.png
# and docs/images/report_page_{pl,en}.png. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORZEL_TESTS=OFF -DQUORZEL_BENCH=OFF >/dev/null
cmake --build build/release --target screenshots quorzel Ostrik program_pictures program_data -j "$(nproc 2>/dev/null || echo 2)"
QT_QPA_PLATFORM=offscreen build/release/tools/screenshots build/release/bin docs/images
ls -l docs/images
