#!/bin/bash
# Builds the editor and runs it in a window, in its runtime folder build/run/.
# On a fresh Debian 12 machine (as root) it first installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup-common.sh
install_packages scripts/packages-run.txt
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQMX_TESTS=OFF
cmake --build build -j"$(nproc)"
cd build/run
exec ../qspr
