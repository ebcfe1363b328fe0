#!/bin/bash
# campaign.sh TARGET|all SECONDS
#
# Builds the libFuzzer targets with clang-14 (AddressSanitizer and
# UndefinedBehaviorSanitizer, pictures capped at 512 pixels a side so each
# input stays fast) in build-fuzz, then fuzzes TARGET (or every target, one
# after another) for SECONDS each on one core.  The corpus grows in
# build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET; inputs that
# crash land in build-fuzz/findings/TARGET (copy them into
# fuzz/regress/TARGET once fixed: CTest replays that folder).  One summary
# line per target: executions, corpus size, findings.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${QMX_FUZZ_BUILD:-$root/build-fuzz}
targets="bank lib blk pak pcx cel bmp iff pal qfn info"

targets="$targets ani hlp smc" # the editor's own readers (editor_targets.cpp)

if [ $# -ne 2 ] || ! [ "$2" -gt 0 ] 2>/dev/null; then
    echo "usage: $0 TARGET|all SECONDS   (targets: $targets)" >&2
    exit 2
fi
[ "$1" = all ] && list=$targets || list=$1
for t in $list; do
    case " $targets " in *" $t "*) ;; *) echo "$0: no target $t" >&2; exit 2 ;; esac
done

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -DQMX_MAXDIM=512"
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DQMX_FUZZ=ON -DQMX_SDL=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
fi
for t in $list; do cmake --build "$build" --target "fuzz_$t" -j1 >/dev/null; done

for t in $list; do
    corpus=$build/corpus/$t findings=$build/findings/$t log=$build/logs/$t.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")" "$build/tmp"
    cp -n "$here/corpus/$t/"* "$corpus/" 2>/dev/null || true
    # qmx info judges every format: it starts from every target's seeds
    [ "$t" = info ] && for o in $targets; do cp -n "$here/corpus/$o/"* "$corpus/" 2>/dev/null || true; done
    [ -d "$here/regress/$t" ] && cp -n "$here/regress/$t/"* "$corpus/" 2>/dev/null || true
    set +e
    TMPDIR=$build/tmp "$build/fuzz/fuzz_$t" "$corpus" -max_total_time="$2" -max_len=16384 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1
    status=$?
    set -e
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    echo "$t: $execs executions in $2 s, corpus $(ls "$corpus" | wc -l) inputs, findings $(ls "$findings" | wc -l), exit $status (log $log)"
done
