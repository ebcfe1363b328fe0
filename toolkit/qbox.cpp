// qbox.cpp - rectangles, bars, clearing, and the raised button every panel
// of the editor and the file selector is built from.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstring>

QMX_PATCH("qbox", 1.0f);

void qrectangle(int x1, int y1, int x2, int y2)
{
    qline(x1, y1, x2, y1);
    qline(x2, y2, x1, y2);
    qline(x1, y1, x1, y2);
    qline(x2, y1, x2, y2);
}

void qbar(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
    if (y1 > by || y2 < ty || x1 > bx || x2 < tx) return;
    if (y2 > by) y2 = by;
    if (x2 > bx) x2 = bx;
    if (y1 < ty) y1 = ty;
    if (x1 < tx) x1 = tx;
    for (int y = y1; y <= y2; y++) memset(dest_at(x1, y), currentcolor, (size_t)(x2 - x1 + 1));
}

// The whole destination, whatever the clip.
void qcls(int colour)
{
    if (abuf) memset(abuf, colour, (size_t)QMX_SYS.xres * (size_t)QMX_SYS.yres);
}

// A raised button over the rectangle, corners in any order: outline in 0,
// face in 254, dark right and bottom edges in 255, light top and left edges
// in 253.  Keeps the current colour.
void qbutt(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
    uint8_t keep = currentcolor;
    qsetcolor(0);
    qrectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
    qsetcolor(254);
    qbar(x1, y1, x2, y2);
    qsetcolor(255);
    qline(x2, y1, x2, y2);
    qline(x2, y2, x1, y2);
    qsetcolor(253);
    qline(x1, y1, x2, y1);
    qline(x1, y1, x1, y2);
    qsetcolor(254);
    qputpixel(x1, y1);
    qputpixel(x1, y2);
    qputpixel(x2, y1);
    currentcolor = keep;
}
