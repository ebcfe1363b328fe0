// dispatch.cpp - the command dispatcher: every press on the main screen is
// found by its place and carried out to its end.
#include "shell/dispatch.h"

#include "sprite.h"
#include "layout.h"
#include "files/help.h"
#include "shell/cut.h"
#include "shell/loop.h"
#include "shell/panel.h"
#include "shell/screen.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/palette.h"
#include "tools/shapes.h"
#include "tools/spray.h"
#include "platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// A press in the grid goes to the current drawing tool; the frame is drawn
// again afterwards whatever the tool.
static void griddispatch(void)
{
    if (tool != T_PEN && tool != T_SPRAY) erasecross();
    switch (tool) {
    case T_PEN: pen(); break;
    case T_LINE: doline(); break;
    case T_BOX:
    case T_FBOX: dobox(); break;
    case T_CIRCLE:
    case T_FCIRCLE:
    case T_ELLIPSE:
    case T_FELLIPSE: docircle(); break;
    case T_POLY:
    case T_FPOLY: dopoly(); break;
    case T_SPRAY: spray(); break;
    case T_FILL: filler(); break;
    case T_REPLACE: change(); break;
    case T_PICK: which(); break;
    case T_CUT: cut(); break;
    case T_PASTE: paste(); break;
    }
    drawcross();
}

// Drags the window corner chosen by `corner` on the preview.
static void windowdrag(void)
{
    const int ox = PREVIEW.x1 - 1, oy = PREVIEW.y1 - 1; // (sx + ox, sy + oy) is the preview pixel of (sx, sy)
    int x1 = PREVIEW.x1, y1 = PREVIEW.y1, x2 = PREVIEW.x2, y2 = PREVIEW.y2;
    if (corner == 2) {
        x1 = sx + ox;
        y1 = sy + oy;
    } else {
        x2 = rx + ox;
        y2 = ry + oy;
    }
    msetbounds(x1, y1, x2, y2);
    moff();
    do {
        readmouse();
        clampmouse(x1, y1, x2, y2);
        erasecross();
        if (corner == 2) {
            rx = (int16_t)(px - ox);
            ry = (int16_t)(py - oy);
        } else {
            sx = (int16_t)(px - ox);
            sy = (int16_t)(py - oy);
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
    flash(CORNERBUTTON[which - 1]);
    plat_delay(200);
    flash(CORNERBUTTON[which - 1]);
    for (int k = 1; k <= 2; k++) {
        const place &m = CORNERMARK[k - 1];
        qsetcolor(which == k ? 253 : 0);
        qrectangle(m.x1, m.y1, m.x2, m.y2);
    }
    corner = (int16_t)which;
    mon();
}

// The Width and Height fields: a typed size puts the window at the
// buffer's top-left corner.
static void sizefield(int width)
{
    const place &f = width ? WIDTHFIELD : HEIGHTFIELD;
    char outint[8];
    moff();
    erasecross();
    qnormscreen();
    qsetcolor(0);
    qbar(f.x1, f.y1, f.x2 - 1, f.y1 + 7);
    qtexttransparent(2);
    qtextbackground(0);
    qtextcolor(1);
    snprintf(outint, sizeof outint, "%i", width ? rx - sx + 1 : ry - sy + 1);
    qstring(f.x1, f.y1, outint, "0123456789", 2);
    int16_t n = (int16_t)std::clamp(atoi(outint), 1, 64);
    if (width) {
        sx = 1;
        rx = n;
    } else {
        sy = 1;
        ry = n;
    }
    qsetcolor(0);
    qbar(f.x1, f.y1, f.x2, f.y1 + 7);
    qmxprintf(f.x1, f.y1, nullptr, "%i", n);
    drawsprite();
    newsprite();
    drawcross();
    mon();
}

// The four scroll buttons: up, down, left, right.
static void scrollbutton(void)
{
    for (int d = 1; d <= 4; d++) {
        const place &b = SCROLLBUTTON[d - 1];
        if (!inplace(b, px, py)) continue;
        moff();
        flash(b);
        erasecross();
        scrolls(d);
        if (pbut == 1) noclick(); // the right button repeats while held
        drawcross();
        flash(b);
        mon();
        return;
    }
}

static void palettepick(void)
{
    int c = swatchat(px, py);
    if (pbut == 1) col = (uint8_t)c;
    else col2 = (uint8_t)c;
    drawcol(pbut);
}

static void swapcolours(void)
{
    moff();
    flash(SWAP);
    std::swap(col, col2);
    drawcol(1);
    drawcol(2);
    flash(SWAP);
    mon();
    noclick();
}

static void paletteeditor(void)
{
    moff();
    flash(PALEDIT);
    plat_delay(200);
    flash(PALEDIT);
    mon();
    editcol();
}

// The help button: help mode over a copy of the screen, which comes back
// with the grid and the slot strip drawn again.
static void help(void)
{
    moff();
    flash(HELPFLASH);
    qclip(0, 0, 319, 199);
    coverscreen();
    onlinehelp();
    backtomain();
    flash(HELPFLASH);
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
    px -= GRIDX;
    py -= GRIDY;
    if (pbut == 1) drawc = col;
    else if (pbut == 2) drawc = col2;
    if (py < may && px < max) {
        griddispatch();
        return;
    }
    px += GRIDX;
    py += GRIDY;

    if (inplace(PREVIEWFRAME, px, py)) windowdrag();
    else if (inplace(SWAP, px, py)) swapcolours();
    else if (onplace(PALEDIT, px, py)) paletteeditor();
    else if (inplace(PALETTE, px, py)) palettepick();
    else if (inplace(PUTBUTTON, px, py)) putslot();
    else if (inplace(NEXTBUTTON, px, py)) nextslot();
    else if (inplace(PREVBUTTON, px, py)) prevslot();
    else if (inplace(GETBUTTON, px, py)) getslot();
    else if (inplace(thumbhit(slide), px, py)) slider();
    else if (inplace(SCROLLS, px, py)) scrollbutton();
    else if (inplace(CORNERBUTTON[0], px, py)) cornerbutton(1);
    else if (inplace(CORNERBUTTON[1], px, py)) cornerbutton(2);

    for (int i = 0; i < 7; i++)
        if (onplace(quickslot(i), px, py)) quickcolour(i);
    if (inplace(PANEL, px, py) && pbut != 0) toolpanel();

    if (hitbutton(HELP.x1, HELP.y1, HELP.x2, HELP.y2) && pbut != 0) {
        help();
    } else if (hitbutton(WIDTHFIELD.x1, WIDTHFIELD.y1, WIDTHFIELD.x2, WIDTHFIELD.y2) && pbut != 0) {
        sizefield(1);
    } else if (hitbutton(HEIGHTFIELD.x1, HEIGHTFIELD.y1, HEIGHTFIELD.x2, HEIGHTFIELD.y2) && pbut != 0) {
        sizefield(0);
    } else if (hitbutton(SLOTFIELD.x1, SLOTFIELD.y1, SLOTFIELD.x2, SLOTFIELD.y2) && pbut != 0) {
        slotfield();
    }
}
