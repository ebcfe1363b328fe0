// trim.cpp - trim and shrink.  The sprite is put on the cleared preview,
// measured there, and the slot gets a new block cut from the preview; the
// work buffer and the window end up holding the result.  A new block
// replaces the old one only once it exists, so a failed allocation leaves
// the slot as it was.
#include "tools/trim.h"

#include "sprite.h"
#include "layout.h"
#include "shell/panel.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"

#include <cstdio>

// The preview's top-left pixel: buffer cell (x, y) is (PX + x, PY + y).
static const int PX = PREVIEW.x1, PY = PREVIEW.y1;

// Non-zero pixels of preview row y or column x (0-based buffer places).
static int rowcount(int y)
{
    int n = 0;
    for (int x = 0; x < 64; x++) n += qgetpixel(PX + x, PY + y) != 0;
    return n;
}

static int columncount(int x)
{
    int n = 0;
    for (int y = 0; y < 64; y++) n += qgetpixel(PX + x, PY + y) != 0;
    return n;
}

// The slot's sprite alone on the preview; the window's far corner at its
// size.
static void onpreview(int k)
{
    block b = sprites[k];
    rx = (int16_t)qgetblockwidth(b);
    ry = (int16_t)qgetblockheight(b);
    qnormscreen();
    qsetcolor(0);
    qbar(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
    qputblock(PX, PY, b, 0);
}

void storeslot(int k, block b)
{
    if (!b) return;
    qfreeblock(sprites[k]);
    sprites[k] = b;
}

void trimdelete(int k)
{
    char message[48];
    snprintf(message, sizeof message, "Sprite %i is empty. Delete?", k);
    if (yesno(message)) {
        qfreeblock(sprites[k]);
        sprites[k] = nullptr;
    }
}

void trimspr(int k)
{
    if (!sprites[k]) {
        newsprite();
        return;
    }
    onpreview(k);
    getfromscreen(); // the cleared preview holds 0 around the sprite
    int last = ry;
    while (last > 0 && rowcount(last - 1) == 0) last--;
    if (last == 0) {
        trimdelete(k);
        newsprite();
        sx = sy = 1;
        rx = ry = 16;
        return;
    }
    ry = (int16_t)last;
    while (rx > 1 && columncount(rx - 1) == 0) rx--;
    storeslot(k, qnewblock(PX, PY, PX - 1 + rx, PY - 1 + ry));
    sx = sy = 1;
    newsprite();
}

void shrinkspr(int k)
{
    if (!sprites[k]) return;
    qclip(0, 0, 319, 199);
    onpreview(k);
    int r0 = 0, c0 = 0;
    while (r0 < 64 && rowcount(r0) == 0) r0++;
    if (r0 == 64) {
        trimdelete(k);
        sx = sy = 1;
        rx = ry = 16;
        getfromscreen();
        return;
    }
    while (columncount(c0) == 0) c0++;
    storeslot(k, qnewblock(PX + c0, PY + r0, PX - 1 + rx, PY - 1 + ry));
    onpreview(k);
    getfromscreen();
    sx = sy = 1;
}

// Slot k holds a sprite that trim and shrink can take.
static int fits(int k)
{
    return sprites[k] && qgetblockwidth(sprites[k]) <= 64 && qgetblockheight(sprites[k]) <= 64;
}

// The panel waits for the release before these and draws the frame (and
// for shrink the slot strip) after them.
void shrinkcurrent(void)
{
    if (yesno("Shrink current sprite?")) {
        moff();
        if (fits(snum)) shrinkspr(snum);
        drawsprite();
        mon();
    }
}

void trimcurrent(void)
{
    if (yesno("Trim current sprite?")) {
        moff();
        if (fits(snum)) trimspr(snum);
        else if (sprites[snum]) toolarge();
        drawsprite();
        mon();
    }
}

void trimall(void)
{
    if (yesno("Trim all sprites?")) {
        moff();
        for (int k = 0; k <= maxsprite; k++)
            if (fits(k)) trimspr(k);
        drawsprite();
        mon();
    }
}
