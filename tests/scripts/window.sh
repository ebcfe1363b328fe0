# The editor in a real window: under Xvfb, start qspr with a configuration,
# wait for the main screen, paint a stroke with the mouse, quit with the
# quit button and OK, and check the exit status and what the window showed.
set -u
B=${QMX_BUILD:?set QMX_BUILD to the build folder}
[ -x "$B/qspr" ] || { echo "no qspr in $B (built without the window backend)"; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
    [ -n "${qpid:-}" ] && kill "$qpid" 2>/dev/null
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp "$B"/run/* "$work"/
cd "$work"
printf '\0\0\1\0\1\0' > razozav.cfg

. "$here/xvfb.inc"
start_xvfb || exit 1

# (in a sanitizer build, leaks of the X and D-Bus libraries are not ours;
# the sound device is one that does not exist, whose absence ALSA reports
# at length)
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0 "$B/qspr" > out.txt 2> err.txt &
qpid=$!
win=$(timeout 10 xdotool search --sync --name "QMX Sprite Editor" | head -1)
[ -n "$win" ] || { echo "FAIL no window"; cat err.txt; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")" # WIDTH HEIGHT

# Window coordinates of screen pixel (x, y): the 4:3 picture, letterboxed.
rw=$WIDTH; rh=$((WIDTH * 3 / 4))
if [ $rh -gt $HEIGHT ]; then rh=$HEIGHT; rw=$((HEIGHT * 4 / 3)); fi
ox=$(((WIDTH - rw) / 2)); oy=$(((HEIGHT - rh) / 2))
wx() { echo $((ox + (2 * $1 + 1) * rw / 640)); }
wy() { echo $((oy + (2 * $2 + 1) * rh / 400)); }
at() { xdotool mousemove --window "$win" "$(wx "$1" "$2")" "$(wy "$1" "$2")"; sleep 0.05; }
# colour of screen pixel (x, y) in a capture of the window, as r,g,b
shot() { import -window "$win" "$1"; }
rgb() { convert "$1" -format "%[fx:int(255*p{$(wx "$2" "$3"),$(wy "$2" "$3")}.r)],%[fx:int(255*p{$(wx "$2" "$3"),$(wy "$2" "$3")}.g)],%[fx:int(255*p{$(wx "$2" "$3"),$(wy "$2" "$3")}.b)]" info:; }

failures=0
check() {
    if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', wanted '$3'"; failures=$((failures + 1)); fi
}

# the main screen is up once its panel face (colour 254, grey 45) shows
for i in $(seq 150); do
    shot screen.png
    [ "$(rgb screen.png 228 60)" = "182,182,182" ] && break
    sleep 0.1
done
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
at 199 92; xdotool click 1
for i in $(seq 100); do # until the question box is up
    shot question.png
    [ "$(rgb question.png 50 110)" = "182,182,182" ] && break
    sleep 0.1
done
check "quit question shown" "$(rgb question.png 50 110)" "182,182,182"
sleep 0.3 # the box beeps before it listens
at 100 104; xdotool click 1
status=timeout
for i in $(seq 100); do
    if ! kill -0 "$qpid" 2>/dev/null; then wait "$qpid"; status=$?; break; fi
    sleep 0.1
done
qpid=
check "exit status" "$status" 0
grep -q "QMX SPRITE EDITOR v5.1" out.txt
check "report on standard output" $? 0
check "no sound device: one line on standard error" "$(grep -c 'qspr: no sound device' err.txt) $(grep -c 'ALSA lib' err.txt)" "1 0"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; mkdir -p /tmp/qspr-window-test; cp ./*.png ./*.txt /tmp/qspr-window-test/ 2>/dev/null; exit 1; }
