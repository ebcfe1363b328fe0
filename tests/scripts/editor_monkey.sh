#!/bin/bash
# The monkey: random clicks, drags, held buttons and keys over the whole
# screen and every dialog (tests/editor/monkey.py, a fixed seed), in a
# sandbox where only the scratch folder can be written.  No crash, no
# sanitizer report, no hang, and every file that was there before is
# unchanged: they are read-only, so a save over one must fail.
#
# Short in the test suite; longer by hand, for example
#   MONKEY_STEPS=20000 MONKEY_SEED=7 MONKEY_SECONDS=1800 ctest -R monkey
# MONKEY_STEPS (default 3000), MONKEY_SEED (1), MONKEY_SECONDS (real-time
# limit, 240).
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch
seed=${MONKEY_SEED:-1}
steps=${MONKEY_STEPS:-3000}
limit=${MONKEY_SECONDS:-240}
python3 "$S/tests/editor/monkey.py" --seed "$seed" --steps "$steps" > script.txt
chmod a-w -- *
sums() { sha256sum -- * | grep -v ' \(out\|err\)\.txt$'; }
before=$(sums)

# A mount namespace in which every mount but the scratch folder is
# read-only: the file selector can reach / and the home folder.
status=0
HOME="$work" COMSPEC=/bin/true SHELL=/bin/true timeout -s KILL "$limit" unshare -rm bash -c '
    mount --bind "$1" "$1" || exit 90
    awk "{print \$2}" /proc/self/mounts | sort -u | while read -r m; do
        [ "$m" = "$1" ] || mount -o remount,bind,ro "$m" 2> /dev/null
    done
    touch /monkey-probe 2> /dev/null && exit 91
    cd "$1" && exec "$2/qspr-script" script.txt > out.txt 2> err.txt' sandbox "$work" "$B" || status=$?

case $status in
90 | 91) echo "FAIL no sandbox (unshare and read-only mounts are needed)"; exit 1 ;;
137) check "no hang: ended within $limit s" "killed" "ended" ;;
124) check "the script ran out while the editor ran" "$(grep -c 'script ended while the program was running' err.txt)" 1 ;;
*) check "status (124: the steps ran out; 0 or 1: the program ended itself)" "$([ "$status" -le 1 ] && echo ok || echo "$status")" ok ;;
esac
check "no sanitizer report" "$(grep -c -e 'runtime error' -e 'Sanitizer' err.txt)" 0
check "files that were there are unchanged" "$(sums | grep -F -x -v -f <(echo "$before") | grep -F -f <(echo "$before" | awk '{print $2}') | wc -l)" 0
check "none of them is gone" "$(echo "$before" | awk '{print $2}' | while read -r f; do [ -e "$f" ] || echo "$f"; done | wc -l)" 0
echo "seed $seed, $steps steps; new files: $(ls | grep -v -x -F -f <(echo "$before" | awk '{print $2}') | grep -v -x -e out.txt -e err.txt | tr '\n' ' ')"
[ "$failures" -eq 0 ] || { echo "--- err.txt"; tail -20 err.txt; }
finish
