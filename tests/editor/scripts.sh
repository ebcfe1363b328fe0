# Shared by the editor's script tests (tests/scripts/editor_*.sh), which
# source it: a scratch folder with the program's data files, a run of
# qspr-script, and checks on files, statuses and screen dumps.
set -u

B=${QMX_BUILD:?set QMX_BUILD to the build folder}
S=${QMX_SOURCE:?set QMX_SOURCE to the source folder}
failures=0

# A fresh folder holding the data files and, unless told "none", a
# razozav.cfg with the given six bytes (default: lock off, sound on,
# backups on).
scratch() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$B"/run/* "$work"/
    cd "$work"
    # the settings and macro of a session run by hand in build/run are not the test's
    rm -f razozav.cfg sprmacro.tmp
    local cfg=${1:-'\0\0\1\0\1\0'}
    [ "$cfg" = none ] || printf "$cfg" > razozav.cfg
}

# Script lines: the editor is on its main screen after START; QUIT asks the
# quit question and answers OK.
START='wait 5000'
QUIT='click 199 92
wait 300
click 100 104
wait 3000'

# Script lines: save or load a bank under a name (the buttons of bank 0 of
# the panel); type a number into the field at (X, Y) (Width 295 89, Height
# 295 97).
save_as() { printf 'click 185 92\nwait 500\ntype %s\nkey enter\nwait 500\n' "$1"; }
load() { printf 'click 170 92\nwait 500\ntype %s\nkey enter\nwait 500\n' "$1"; }
field() { printf 'click %s %s\nkey delete\nkey delete\ntype %s\nkey enter\nwait 50\n' "$1" "$2" "$3"; }

# Runs the editor on the script read from standard input; the status lands
# in $status and the console output in out.txt.  An editor that waits for
# something the script cannot give is ended after two minutes (status 124,
# as when the script runs out).
run() {
    cat > script.txt
    status=0
    timeout 120 "$B/qspr-script" script.txt > out.txt 2> err.txt || status=$?
}

check() { # NAME ACTUAL WANTED
    if [ "$2" = "$3" ]; then
        echo "ok   $1"
    else
        echo "FAIL $1: got '$2', wanted '$3'"
        failures=$((failures + 1))
    fi
}

# Colour indices of pixels of a dump: px DUMP X Y [X Y ...], space-separated.
px() { python3 "$S/tests/editor/screen.py" pixel "$@" | tr '\n' ' ' | sed 's/ $//'; }
count() { python3 "$S/tests/editor/screen.py" count "$@"; }
rect() { python3 "$S/tests/editor/screen.py" rect "$@"; }
preview() { rect "$1" 236 2 299 65; } # the preview of a dump, as a digest
dac() { python3 "$S/tests/editor/screen.py" dac "$@"; }
# A bank file as "last N;K WxH P;..." (see screen.py).
bank() { python3 "$S/tests/editor/screen.py" bank "$1" | paste -sd';'; }
hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# 1 when a dump shows TEXT at (X, Y) in colour C: txt DUMP X Y C TEXT.
txt() { python3 "$S/tests/editor/screen.py" text "$1" "$2" "$3" "$4" "$5"; }
# A bank file with the editor's palette: makebank FILE K=LOOK ... (screen.py).
makebank() { local f=$1; shift; python3 "$S/tests/editor/screen.py" makebank "$f" default.pal "$@"; }
# Script lines that load the bank FILE, and that choose FILE in a file
# selector already open.
loadbank() { printf 'click 170 92\nwait 500\ntype %s\nkey enter\nwait 500\n' "$1"; }
choose() { printf 'wait 300\ntype %s\nkey enter\nwait 300\n' "$1"; }
# The centre of the panel button of tool id (in the bank that shows it).
button() { echo "$((140 + 15 * ($1 % 6))) $((12 + 20 * ($1 % 30 / 6)))"; }
BANK1='click 215 92'
BANK0='click 215 92'

finish() {
    [ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
}
