// qxor.cpp - exclusive-or boxes: drawn twice, the picture is back.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

QMX_PATCH("qxor", 1.0f);

// XORs colour into every pixel of the box, corners given in any order, clipped to tx..bx and
// ty..by; a box wholly outside the clip leaves the picture untouched.
void qxorbox(int x1, int y1, int x2, int y2, int colour)
{
    if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
    if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
    if (x2 > bx) x2 = bx;
    if (y2 > by) y2 = by;
    if (y1 < ty) y1 = ty;
    if (x1 < tx) x1 = tx;
    for (int y = y1; y <= y2; y++) {
        unsigned char *p = dest_at(x1, y);
        for (int x = x1; x <= x2; x++) *p++ ^= (unsigned char)colour;
    }
}
