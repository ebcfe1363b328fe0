// sprdisp.cpp - the command dispatcher: every press on the main screen is
// found by its region and carried out to its end.
#include "sprite.h"
#include "platform.h"
#include "tools/palette.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// A press in the grid goes to the current drawing tool.
static void griddispatch(void)
{
    if (tool != 0 && tool != 10) erasecross();
    if (tool == 0) pen();
    if (tool == 13) which();
    drawcross();
}

// Drags the window corner chosen by `corner` on the preview.
static void windowdrag(void)
{
    int x1 = 236, y1 = 2, x2 = 299, y2 = 65;
    if (corner == 2) {
        x1 = sx + 235;
        y1 = sy + 1;
    } else {
        x2 = rx + 235;
        y2 = ry + 1;
    }
    msetbounds(x1, y1, x2, y2);
    moff();
    do {
        readmouse();
        clampmouse(x1, y1, x2, y2);
        erasecross();
        if (corner == 2) {
            rx = (int16_t)(px - 235);
            ry = (int16_t)(py - 1);
        } else {
            sx = (int16_t)(px - 235);
            sy = (int16_t)(py - 1);
        }
        if (sx < rx && sy < ry) drawcross();
        sizelabels();
    } while (pbut == 1);
    mon();
    msetbounds(0, 0, 319, 199);
    drawsprite();
}

static void cornerbutton(int which)
{
    moff();
    int x = which == 1 ? 235 : 269;
    qxorbox(x, 68, x + 31, 78, 128);
    plat_delay(200);
    qxorbox(x, 68, x + 31, 78, 128);
    qsetcolor(which == 1 ? 253 : 0);
    qrectangle(234, 68, 267, 80);
    qsetcolor(which == 2 ? 253 : 0);
    qrectangle(268, 68, 301, 80);
    corner = (int16_t)which;
    mon();
}

// The Width (y 85) and Height (y 93) fields: a typed size puts the window
// at the buffer's top-left corner.
static void sizefield(int y)
{
    moff();
    erasecross();
    qnormscreen();
    qsetcolor(0);
    qbar(290, y, 305, y + 7);
    qtexttransparent(2);
    qtextbackground(0);
    qtextcolor(1);
    snprintf(outint, sizeof outint, "%i", y == 85 ? rx - sx + 1 : ry - sy + 1);
    qstring(290, y, outint, "0123456789", 2);
    int16_t n = (int16_t)std::clamp(atoi(outint), 1, 64);
    if (y == 85) {
        sx = 1;
        rx = n;
    } else {
        sy = 1;
        ry = n;
    }
    qsetcolor(0);
    qbar(290, y, 306, y + 7);
    qmxprintf(290, y, nullptr, "%i", n);
    drawsprite();
    newsprite();
    drawcross();
    mon();
}

// The four scroll buttons: each answers strictly inside its rectangle and
// is inverted over the same rectangle.  Up, down, left, right.
static const int16_t arrows[4][4] = {{301, 2, 317, 19}, {301, 48, 317, 64}, {300, 20, 310, 47}, {309, 20, 317, 47}};

static void scrollbutton(void)
{
    for (int d = 1; d <= 4; d++) {
        const int16_t *a = arrows[d - 1];
        if (!(px > a[0] && px < a[2] && py > a[1] && py < a[3])) continue;
        moff();
        qxorbox(a[0], a[1], a[2], a[3], 128);
        erasecross();
        scrolls(d);
        if (pbut == 1) noclick(); // the right button repeats while held
        drawcross();
        qxorbox(a[0], a[1], a[2], a[3], 128);
        mon();
        return;
    }
}

static void palettepick(void)
{
    int c = (px - 2) / 3 + ((py - 133) / 4) * 32;
    if (pbut == 1) col = (uint8_t)c;
    else col2 = (uint8_t)c;
    drawcol(pbut);
}

static void swapcolours(void)
{
    moff();
    qxorbox(52, 173, 64, 188, 128);
    std::swap(col, col2);
    drawcol(1);
    drawcol(2);
    qxorbox(52, 173, 64, 188, 128);
    mon();
    noclick();
}

static void paletteeditor(void)
{
    moff();
    qxorbox(102, 134, 116, 164, 128);
    plat_delay(200);
    qxorbox(102, 134, 116, 164, 128);
    mon();
    editcol();
}

static void quickcolour(int i)
{
    if (pbut == 1) {
        col = (uint8_t)excol[i];
        drawcol(1);
    } else if (pbut == 2) {
        quickpick(i);
    }
}

void checkmouse(void)
{
    px -= 2;
    py -= 2;
    if (pbut == 1) drawc = col;
    else if (pbut == 2) drawc = col2;
    if (py < may && px < max) {
        griddispatch();
        return;
    }
    px += 2;
    py += 2;

    if (px > 235 && px < 300 && py > 1 && py < 66) windowdrag();
    else if (px > 52 && px < 64 && py > 173 && py < 188) swapcolours();
    else if (px >= 102 && px <= 116 && py >= 134 && py <= 164) paletteeditor();
    else if (px > 1 && px < 97 && py > 132 && py < 165) palettepick();
    else if (px > 159 && px < 184 && py > 118 && py < 130) putslot();
    else if (px > 304 && px < 317 && py > 117 && py < 130) nextslot();
    else if (px > 186 && px < 199 && py > 117 && py < 130) prevslot();
    else if (px > 132 && px < 157 && py > 118 && py < 130) getslot();
    else if (px > slide && px < slide + 3 && py > 118 && py < 128) slider();
    else if (px > 301 && px < 317 && py > 2 && py < 64) scrollbutton();
    else if (px > 235 && px < 266 && py > 68 && py < 78) cornerbutton(1);
    else if (px > 269 && px < 300 && py > 68 && py < 78) cornerbutton(2);

    for (int i = 0; i < 7; i++)
        if (py > 103 && py < 116 && px >= 134 + 12 * i && px <= 147 + 12 * i) quickcolour(i);
    if (py > 5 && py < 100 && px > 134 && px < 221 && pbut != 0) toolpanel();

    if (hitbutton(304, 68, 318, 79) && pbut != 0) {
        // the online help is not part of this build
    } else if (hitbutton(290, 85, 306, 93) && pbut != 0) {
        sizefield(85);
    } else if (hitbutton(290, 93, 306, 101) && pbut != 0) {
        sizefield(93);
    } else if (hitbutton(290, 101, 306, 108) && pbut != 0) {
        slotfield();
    }
}
