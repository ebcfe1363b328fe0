// grab.cpp - the commands that move images between the picture buffer
// `clipboard` and the sprites.  Each shows the picture on the whole screen
// while it runs and puts the main screen back from `background` at the end.
#include "tools/grab.h"
#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/trim.h"
#include "platform.h"

#include <algorithm>

int16_t lastgetx, lastgety;

// The picture on the whole screen, the main screen saved; the cursor
// shown, also when the panel hid it before the command.
static void showpicture(void)
{
    moff();
    coverscreen();
    qputblock(0, 0, clipboard, 0);
    mon();
    mon();
}

void restorerect(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, 319);
    y2 = std::min(y2, 199);
    if (x1 <= x2 && y1 <= y2) qcopyscreen(x1, y1, x2, y2, clipboard, x1, y1, nullptr);
}

// The box's four edges, in a colour or back from the picture.
static void drawbox(int x1, int y1, int x2, int y2, int colour)
{
    qsetcolor(colour);
    qrectangle(x1, y1, x2, y2);
}

static void restorebox(int x1, int y1, int x2, int y2)
{
    restorerect(x1, y1, x2, y1);
    restorerect(x1, y1, x1, y2);
    restorerect(x2, y1, x2, y2);
    restorerect(x1, y2, x2, y2);
}

// The box stage: the corner follows the mouse inside (lox, loy)-(hix, hiy)
// while the box blinks, changing colour every BLINK ms.  Between the
// changes the loop waits for the mouse as any waiting state does; only the
// last NEAR ms before a change are paced by the retrace, so that the change
// comes on time.  Ends with a button down; (*x2, *y2) is the box's far
// corner.
enum { BLINK = 750, NEAR = 120 };

static void dragbox(int x1, int y1, int lox, int loy, int hix, int hiy, int *x2, int *y2)
{
    *x2 = lox;
    *y2 = loy;
    uint32_t start = plat_ticks();
    for (;;) {
        int near = BLINK - (int)((plat_ticks() - start) % BLINK) <= NEAR;
        plat_busy(near);
        readmouse();
        clampmouse(lox, loy, hix, hiy);
        if (px != *x2 || py != *y2 || pbut) {
            moff();
            restorebox(x1, y1, *x2, *y2);
            mon();
            *x2 = px;
            *y2 = py;
        }
        if (pbut) break;
        moff();
        drawbox(x1, y1, *x2, *y2, (plat_ticks() - start) / BLINK % 2);
        mon();
        if (near) qretrace();
    }
    plat_busy(0);
}

// Tool 34 cuts a box of at most 64 x 64 into the preview, tool 40 one of
// any size into slot snum.  The box is at least 2 x 2, so its anchor stays
// off the last column and row.
void getspr(void)
{
    showpicture();
    block got = nullptr;
    for (;;) {
        noclick();
        msetbounds(0, 0, 318, 198);
        do {
            readmouse();
            clampmouse(0, 0, 318, 198);
        } while (!pbut);
        if (pbut != 1) break;
        int x1 = px, y1 = py, x2, y2;
        noclick();
        int hix = tool == 34 ? std::min(x1 + 63, 319) : 319, hiy = tool == 34 ? std::min(y1 + 63, 199) : 199;
        msetbounds(x1 + 1, y1 + 1, hix, hiy);
        msetxy(x1 + 1, y1 + 1);
        dragbox(x1, y1, x1 + 1, y1 + 1, hix, hiy, &x2, &y2);
        if (pbut == 2) continue; // a new anchor
        if (pbut != 1) break;
        got = qnewblock(x1, y1, x2, y2);
        if (tool == 34) {
            sx = sy = 1;
            rx = (int16_t)(x2 - x1 + 1);
            ry = (int16_t)(y2 - y1 + 1);
        } else { // the old sprite goes only once the new one exists
            storeslot(snum, got);
            got = nullptr;
        }
        lastgetx = (int16_t)x1;
        lastgety = (int16_t)y1;
        break;
    }
    moff();
    uncoverscreen();
    if (got) {
        qsetcolor(0);
        qbar(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
        qputblock(PREVIEW.x1, PREVIEW.y1, got, 0);
        qfreeblock(got);
    }
    mon();
    msetbounds(0, 0, 319, 199);
    pbut = 0;
    noclick();
}

// The whole 64 x 64 preview as a new block.
static block workimage(void) { return qnewblock(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2); }

// Stamps transparently where the mouse is: the left button puts the image
// into the picture, dragging leaves a trail; the right button ends.
void putspr(void)
{
    erasecross();
    block image = pbut == 2 ? sprites[snum] : workimage();
    if (!image) return; // an empty slot: nothing to stamp
    int own = pbut != 2;
    int w = qgetblockwidth(image), h = qgetblockheight(image);
    showpicture();
    noclick();
    readmouse();
    do {
        int x = px, y = py;
        moff();
        qputblock(x, y, image, 1);
        mon();
        do readmouse();
        while (px == x && py == y && !pbut);
        moff();
        restorerect(x, y, x + w, y + h);
        if (pbut & 1) {
            qputblock(px, py, image, 1);
            qsetscreen(clipboard);
            qputblock(px, py, image, 1);
            qnormscreen();
        }
        mon();
    } while (!(pbut & 2));
    if (own) qfreeblock(image);
    covered(0);
}

void qputlast(void)
{
    erasecross();
    block image = workimage();
    moff();
    coverscreen();
    qputblock(0, 0, clipboard, 0);
    qputblock(lastgetx, lastgety, image, 1);
    qsetscreen(clipboard);
    qputblock(lastgetx, lastgety, image, 1);
    qnormscreen();
    qfreeblock(image);
    uncoverscreen();
    mon();
}

// While the left button is down the image is stretched from (0, 0) to the
// mouse; the screen is not cleared between stretches.  The right button
// ends, and the screen becomes the picture.
void resizespr(int mode)
{
    erasecross();
    block image = workimage();
    showpicture();
    noclick();
    readmouse();
    qclip(0, 0, 319, 199);
    int lastx = -1, lasty = -1;
    while (!(pbut & 2)) {
        readmouse();
        if (pbut != 1) {
            lastx = -1; // the next press stretches again
            continue;
        }
        if (px == lastx && py == lasty) continue; // the same stretch again changes nothing
        lastx = px;
        lasty = py;
        moff();
        qresize(0, 0, px, py, mode == 1 ? image : clipboard, 0);
        mon();
    }
    qfreeblock(image);
    qcopyscreen(0, 0, 319, 199, nullptr, 0, 0, clipboard);
    covered(0);
}
