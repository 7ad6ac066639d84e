#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds, and then
#   start: starts the program
#   test:  runs the whole test suite
#   format-check [BASE]: names the lines changed since BASE (default main)
#          that do not follow .clang-format (the test run checks all files)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format python3
          qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-liberation2 fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
  start)
    install_missing
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORZEL_TESTS=OFF -DQUORZEL_BENCH=OFF
    cmake --build build/release -j "$jobs"
    exec build/release/bin/quorzel
    ;;
  test)
    install_missing
    # Every C++ file follows .clang-format.
    find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
    # A library includes only headers of the libraries it links.
    python3 tools/check/warstwy.py
    # Line tables are all the debug information the tests need (the
    # sanitizers name file and line); they build faster than full -g.
    # The benchmarks are built too (so that they keep compiling), but not
    # on two cores or fewer, where the time is the tests'.
    bench=ON
    if [ "$jobs" -le 2 ]; then bench=OFF; fi
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORZEL_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
          -DQUORZEL_BENCH="$bench"
    cmake --build build/test -j "$jobs"
    # Every tests/**/test_*.cpp is built into a test program.
    python3 tools/check/testy_w_programach.py build/test
    export QT_QPA_PLATFORM=offscreen
    # The test build replays every fuzz target's seeds through the
    # sanitized readers. Where there are more than two cores, the fuzz
    # build (clang, libFuzzer) then runs each target 20 s; on two cores its
    # second build of the libraries would take the time the tests may have.
    (cd build/test && ctest --output-on-failure -j "$jobs")
    if [ "$jobs" -gt 2 ]; then
      cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORZEL_FUZZ=ON \
            -DCMAKE_CXX_COMPILER=clang++ -DQUORZEL_FUZZ_SECONDS=20
      cmake --build build/fuzz -j "$jobs"
      (cd build/fuzz && ctest --output-on-failure -j "$jobs")
    else
      echo "Two cores or fewer: the fuzz targets were replayed over their seeds, not fuzzed."
    fi
    ;;
  format-check)
    install_missing
    # The lines changed since the base, as git clang-format would set them.
    base=$(git merge-base HEAD "${2:-main}")
    out=$(git clang-format --diff --extensions cpp,h "$base" -- src tests bench tools) || true
    if [ -n "$out" ] && ! grep -q '^no modified files to format\|^clang-format did not modify any files' <<<"$out"; then
      echo "$out"
      exit 1
    fi
    echo "The changed lines follow .clang-format."
    ;;
  *)
    echo "usage: $0 start|test|format-check [BASE]" >&2
    exit 2
    ;;
esac
