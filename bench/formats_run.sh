#!/bin/bash
# formats_run.sh [BUILD]: the format benchmark and its peers on the same
# files, one after the other, for a side-by-side reading.  Run it on a quiet
# machine (the load average is printed first); the decoders and encoders use
# one core.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
py=/usr/bin/python3
[ -x "$py" ] || py=python3
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/formats_bench" --benchmark_min_time=2
"$py" "$root/bench/formats_peers.py"
