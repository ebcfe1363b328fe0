#!/bin/bash
# The monkey: random clicks, drags, held buttons and keys over the whole
# screen and every dialog (tests/editor/monkey.py, a fixed seed), in a
# sandbox where only the scratch folder can be written.  No crash, no
# sanitizer report, no hang, and every file that was there before is
# unchanged: they are read-only, so a save over one must fail (only the
# configuration, which the setup screen saves, may change).
#
# Short in the test suite; longer by hand, for example
#   MONKEY_STEPS=20000 MONKEY_SEED=7 MONKEY_SECONDS=1800 ctest -R monkey
# MONKEY_STEPS (default 3000), MONKEY_SEED (1), MONKEY_SECONDS (real-time
# limit, 240); MONKEY_KEEP=DIR keeps the scratch folder's files there
# (among them the screen at the end, monkey-end.dump).
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch
seed=${MONKEY_SEED:-1}
steps=${MONKEY_STEPS:-3000}
limit=${MONKEY_SECONDS:-240}
python3 "$S/tests/editor/monkey.py" --seed "$seed" --steps "$steps" > script.txt
# every file read-only but the configuration, which the setup screen saves
chmod a-w -- *
chmod u+w razozav.cfg
sums() { sha256sum -- * | grep -v ' \(out\|err\)\.txt$\| razozav\.cfg$'; }
before=$(sums)

# The editor runs in a root of its own (mount and process namespaces and a
# chroot) that holds only the system's programs and libraries, the build
# and the scratch folder, all read-only but the scratch folder: the file
# selector can reach / and the home folder, the steps can save nowhere
# else, and what the program can see is the same on every run.
root=$(mktemp -d)
trap 'rm -rf "$work"; rmdir "$root"' EXIT
status=0
HOME="$work" COMSPEC=/bin/true SHELL=/bin/true timeout -s KILL "$limit" unshare -rmp --fork bash -c '
    set -e
    root=$1 work=$2 build=$3
    mount -t tmpfs -o mode=755 tmpfs "$root"
    for d in /usr /etc /bin /sbin /lib /lib32 /lib64 /libx32; do
        if [ -L "$d" ]; then ln -s "$(readlink "$d")" "$root$d"
        elif [ -d "$d" ]; then mkdir -p "$root$d" && mount --rbind "$d" "$root$d"; fi
    done
    for d in "$build" "$work"; do mkdir -p "$root$d" && mount --rbind "$d" "$root$d"; done
    mkdir "$root/proc" "$root/dev" && touch "$root/dev/null" && mount --bind /dev/null "$root/dev/null"
    mount -t proc proc "$root/proc" # the processes of this namespace only
    awk -v r="$root" -v w="$root$work" "index(\$2, r) == 1 && \$2 != w {print \$2}" /proc/self/mounts | sort -u |
        while read -r m; do mount -o remount,bind,ro "$m" 2> /dev/null || true; done
    ! chroot "$root" /bin/sh -c "touch /probe /usr/probe" 2> /dev/null || exit 91
    cd "$root$work"
    exec chroot "$root" /bin/sh -c "cd \"$work\" && exec \"$build/qspr-script\" script.txt > out.txt 2> err.txt"
    ' sandbox "$root" "$work" "$B" || status=$?

case $status in
91) echo "FAIL the sandbox is writable"; exit 1 ;;
1) [ -s err.txt ] || { echo "FAIL no sandbox (unshare, read-only mounts and chroot are needed)"; exit 1; } ;;&
137) check "no hang: ended within $limit s" "killed" "ended" ;;
124) check "the script ran out while the editor ran" "$(grep -c 'script ended while the program was running' err.txt)" 1 ;;
*) check "status (124: the steps ran out; 0 or 1: the program ended itself)" "$([ "$status" -le 1 ] && echo ok || echo "$status")" ok ;;
esac
check "no sanitizer report" "$(grep -c -e 'runtime error' -e 'Sanitizer' err.txt)" 0
check "files that were there are unchanged" "$(sums | grep -F -x -v -f <(echo "$before") | awk '{print $2}' | grep -x -F -f <(echo "$before" | awk '{print $2}') | tr '\n' ' ')" ""
check "the configuration is one still" "$(stat -c %s razozav.cfg)" 6
check "none of them is gone" "$(echo "$before" | awk '{print $2}' | while read -r f; do [ -e "$f" ] || echo "$f"; done | wc -l)" 0
echo "seed $seed, $steps steps, status $status; new files: $(ls | grep -v -x -F -f <(echo "$before" | awk '{print $2}') | grep -v -x -e out.txt -e err.txt -e razozav.cfg -e monkey-end.dump | tr '\n' ' ')"
[ -z "${MONKEY_KEEP:-}" ] || { mkdir -p "$MONKEY_KEEP" && cp -r "$work"/. "$MONKEY_KEEP"/; }
[ "$failures" -eq 0 ] || { echo "--- err.txt"; tail -20 err.txt; }
finish
