# The editor in a real window: under Xvfb, start qspr with a configuration,
# wait for the main screen, paint a stroke with the mouse, quit with the
# quit button and OK, and check the exit status and what the window showed.
set -u
B=${QMX_BUILD:?set QMX_BUILD to the build folder}
[ -x "$B/qspr" ] || { echo "no qspr in $B (built without the window backend)"; exit 1; }

. "$(dirname "$0")/qsprwin.inc"
qspr_scratch
start_qspr || exit 1

failures=0
check() {
    if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', wanted '$3'"; failures=$((failures + 1)); fi
}

wait_main
check "main screen shown" "$(rgb screen.png 228 60)" "182,182,182"
check "grid empty" "$(rgb screen.png 40 30)" "0,0,0"

# a stroke with the left button: colour 1, white
at 20 20
xdotool mousedown 1
for x in $(seq 22 2 60); do at "$x" 30; done
xdotool mouseup 1
sleep 0.3
at 250 180 # the cursor away from what we look at
sleep 0.2
shot stroke.png
check "stroke in the grid" "$(rgb stroke.png 40 30)" "255,255,255"
check "stroke in the preview" "$(rgb stroke.png $((236 + 19)) $((2 + 14)))" "255,255,255"

# quit: the button, then OK
quit_qspr
check "quit question shown" "$(rgb question.png 50 110)" "182,182,182"
check "exit status" "$status" 0
grep -q "QMX SPRITE EDITOR v5.1" out.txt
check "report on standard output" $? 0
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; mkdir -p /tmp/qspr-window-test; cp ./*.png ./*.txt /tmp/qspr-window-test/ 2>/dev/null; exit 1; }
