// sprutil.cpp - the editor's widgets: raised buttons, arrows, the question
// box, the message panel, the hit test and the beep.
#include "sprite.h"
#include "platform.h"

// A raised button over the rectangle, corners in any order; keeps the
// current colour.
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
