// turns.cpp - the quarter turn, the mirrors and erase.  They act on the
// whole 64 x 64 buffer around its centre and never move the window.
#include "tools/turns.h"

#include "sprite.h"
#include "layout.h"
#include "shell/view.h"

#include <cstring>

// The preview's top-left pixel: buffer cell (x, y) is (PX + x, PY + y).
static const int PX = PREVIEW.x1, PY = PREVIEW.y1;

enum { TURN, LEFTRIGHT, TOPBOTTOM };

// Writes the new image pixel by pixel onto the preview, and repaints the
// grid cell of every pixel that lies inside the window.  spr is only read.
static void transform(int kind)
{
    moff();
    for (int X = 0; X < 64; X++)
        for (int Y = 0; Y < 64; Y++) {
            int c = kind == TURN ? spr[63 - Y][X] : kind == LEFTRIGHT ? spr[63 - X][Y] : spr[X][63 - Y];
            qsetcolor(c);
            int x = X - (sx - 1), y = Y - (sy - 1);
            if (x >= 0 && x <= rx - sx && y >= 0 && y <= ry - sy) plotbig(x, y, 2);
            else qputpixel(PX + X, PY + Y);
        }
    qsetcolor(drawc);
    mon();
}

void rotate(void) { transform(TURN); }
void hflip(void) { transform(LEFTRIGHT); }
void vflip(void) { transform(TOPBOTTOM); }

void erasedata(void)
{
    memset(spr, 0, sizeof spr);
    moff();
    qsetcolor(0);
    qbar(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
    mon();
    drawsprite();
}
