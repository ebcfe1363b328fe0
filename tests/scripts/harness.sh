# The script harness itself: refusing bad lines, ending a script that runs
# out, passing the program's status on, pictures in both screen modes, and
# the same result on every run.
set -u
B=${QMX_BUILD:?set QMX_BUILD to the build folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$B"/run/* "$work"/
cd "$work"
printf '\0\0\1\0\1\0' > razozav.cfg
failures=0
check() {
    if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', wanted '$3'"; failures=$((failures + 1)); fi
}
run() { # SCRIPT-TEXT: status in $status, standard error in err.txt
    printf '%s\n' "$1" > s.txt
    status=0
    "$B/qspr-script" s.txt > out.txt 2> err.txt || status=$?
}
size() { stat -c %s "$1"; }
pngsize() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

for bad in 'jump 1 2' 'click 10' 'wait -5' 'down middle' 'key NoSuchKey' 'move 1 2 3' 'shot'; do
    run "wait 10
$bad"
    check "refused: $bad" "$status $(grep -c 'line 2 is not a command' err.txt)" "2 1"
done
check "nothing ran before the refusal" "$(wc -c < out.txt)" 0

# a script that runs out while the program runs: 124; pictures in text mode
# (the report) and in graphics mode (the main screen)
run 'wait 500
shot text.png
dump text.dump
wait 6000
shot main.png
dump main.dump'
check "script ran out" "$status" 124
check "text screen picture" "$(pngsize text.png)" 640x200
check "graphics picture" "$(pngsize main.png)" 320x200
check "dump size" "$(size main.dump)" 64768
cp main.dump first.dump

# the program's own status when it ends by itself: quit and OK
run 'wait 6000
dump main.dump
click 199 92
wait 300
click 100 104
wait 3000'
check "program's status" "$status" 0
cmp -s first.dump main.dump
check "same screen on every run" $? 0

# typing reaches the program: slot 260 typed into the slot field moves the
# slider's thumb from x 200 to x 213
run 'wait 6000
click 295 105
key Delete
type 260
key Enter
wait 100
dump typed.dump'
thumb() { python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); print(",".join(str(d[123*320+x]) for x in range(198, 220)))' "$1"; }
before=$(thumb first.dump); after=$(thumb typed.dump)
check "typed slot number moves the thumb" "$(echo "$after" | cut -d, -f3) $(echo "$after" | cut -d, -f16)" \
    "$(echo "$before" | cut -d, -f16) $(echo "$before" | cut -d, -f3)"
[ "$(thumb typed.dump)" != "$(thumb first.dump)" ]
check "the screen changed" $? 0
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
