#!/bin/bash
# The configuration file stays in the editor's start-up folder: moved into
# a sub-folder with the file selector, a setting changed and saved holds at
# the next start, and no razozav.cfg appears in the sub-folder.
. "$QMX_SOURCE/tests/editor/scripts.sh"

# The SOUND toggle of a dump of the setup screen, as bytes.
toggle() { python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); print(d[97*320+125:97*320+149].hex() + d[102*320+125:102*320+149].hex())' "$1"; }
SETUP='click 214 92
click 170 92
wait 300'

scratch
mkdir sub
# HOME is the root, so the file selector lists "/", ".", ".." and "sub"
export HOME=/
run <<END
$START
click 170 92
wait 500
click 100 75
wait 100
click 130 166
wait 500
$SETUP
dump on.dump
click 136 102
wait 50
dump sound.dump
click 60 184
wait 300
click 214 92
$QUIT
END
check "status" "$status" 0
check "saved in the start-up folder: sound off" "$(hex razozav.cfg)" "00 00 00 00 01 00"
# (the harness writes its dumps where the editor now is: the sub-folder)
check "no razozav.cfg in the sub-folder" "$(ls sub)" "on.dump
sound.dump"

run <<END
$START
$SETUP
dump again.dump
click 278 184
wait 300
click 214 92
$QUIT
END
check "status at the next start" "$status" 0
check "the setting holds" "$(toggle again.dump)" "$(toggle sub/sound.dump)"
check "toggled, it looked different" "$([ "$(toggle sub/on.dump)" != "$(toggle sub/sound.dump)" ] && echo yes)" yes
finish
