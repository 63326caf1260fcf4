#!/usr/bin/env bash
# Builds everything and runs the whole test suite: once in the Release build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzzer
# for a short fixed number of inputs, and a short soak of the game under
# random input in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release -j "$jobs" --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ2_SANITIZE=ON -DTQ2_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan -j "$jobs" --output-on-failure

bash scripts/fuzz.sh
bash scripts/soak.sh
