// qpixel.cpp - single pixels.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

QMX_PATCH("qpixel", 1.0f);

void qputpixel(int x, int y)
{
    if (in_clip(x, y)) *dest_at(x, y) = currentcolor;
}

// No clip test; a pixel outside the destination itself is not written.
void qfastputpixel(int x, int y)
{
    if (in_dest(x, y)) *dest_at(x, y) = currentcolor;
}

// No clip test; outside the destination reads as 0.
int qgetpixel(int x, int y) { return in_dest(x, y) ? *dest_at(x, y) : 0; }
