#!/bin/bash
# Builds everything and runs every test: the unit tests, the script tests of
# the editor and the qmx tool, the window test under Xvfb, then the unit and
# script tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
# On a fresh Debian 12 machine (as root) it first installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup-common.sh
install_packages scripts/packages-run.txt scripts/packages-test.txt
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQMX_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQMX_TESTS=ON -DQMX_SANITIZE=ON -DQMX_SDL=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE window
