#!/bin/bash
# qmx's picture files against netpbm, ImageMagick and Pillow (Debian's
# python3 with python3-pil).
set -eu
py=/usr/bin/python3
[ -x "$py" ] || py=python3
work="$QMX_BUILD/qmx_crosscheck"
rm -rf "$work"
exec "$py" "$QMX_SOURCE/tests/scripts/qmx_crosscheck.py" "$QMX_BUILD/qmx" "$work"
