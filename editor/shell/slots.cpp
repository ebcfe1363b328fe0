// slots.cpp - the sprite bank in the editor: the slot strip, the controls
// that move through it, Get and Put, insert and delete, and the copy dialog.
#include "shell/slots.h"

#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/panel.h"
#include "shell/screen.h"
#include "shell/view.h"
#include "shell/widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int16_t copyfrom, copyend, copyto;

// The three boxes show slots snum - 1, snum and snum + 1.
void newsprite(void)
{
    moff();
    qtexttransparent(2);
    for (int i = 1; i <= 3; i++) {
        int k = snum + i - 2;
        place b = slotbox(i);
        qclip(b.x1, b.y1, b.x2, b.y2);
        qsetcolor(0);
        qbar(b.x1, b.y1, b.x2, b.y2);
        qtextcolor(1);
        qtextbackground(0);
        if (k < 0 || k > LASTSLOT) {
            qsetcolor(1);
            qline(b.x1, b.y1, b.x2 - 1, b.y2);
            qline(b.x2 - 1, b.y1, b.x1, b.y2);
        } else if (!sprites[k]) {
            qouttextxy(b.x1 + 2, b.y1 + 2, nullptr, "EMPTY");
        } else if (qgetblockwidth(sprites[k]) > 64 || qgetblockheight(sprites[k]) > 64) {
            qresize(b.x1, b.y1, b.x2, b.y2, sprites[k], 0);
            qmxprintf(b.x1 + 2, b.y1 + 2, nullptr, "%ix%i", qgetblockwidth(sprites[k]), qgetblockheight(sprites[k]));
        } else {
            qputblock(b.x1, b.y1, sprites[k], 0);
        }
    }
    qclip(0, 0, 319, 199);
    qtextcolor(1);
    qtextbackground(0);
    qsetcolor(0);
    qbar(SLOTNUMBER.x1, SLOTNUMBER.y1, SLOTNUMBER.x2, SLOTNUMBER.y2);
    qmxprintf(SLOTNUMBER.x1, SLOTNUMBER.y1, nullptr, "%i", snum);
    mon();
}

// The thumb from oldslide to slide.
static void movethumb(void)
{
    place old = thumb(oldslide);
    qsetcolor(0);
    qbar(old.x1, old.y1, old.x2, old.y2);
    putthumb(slide);
}

void sliderupdate(void)
{
    oldslide = slide;
    slide = (int16_t)(THUMBRANGE.x1 + snum / 20);
    if (slide == oldslide) return;
    moff();
    movethumb();
    mon();
}

// Next and previous: the right button skips the wait and so repeats.
static void stepslot(int step, const place &button)
{
    moff();
    flash(button);
    snum = (int16_t)std::clamp(snum + step, 0, (int)maxsprite);
    sliderupdate();
    newsprite();
    if (pbut == 1) noclick();
    flash(button);
    mon();
}

void nextslot(void) { stepslot(1, NEXTBUTTON); }
void prevslot(void) { stepslot(-1, PREVBUTTON); }

// Drags the thumb: slots in steps of 20.
void slider(void)
{
    const place &r = THUMBRANGE;
    msetbounds(r.x1, r.y1, r.x2, r.y2);
    moff();
    do {
        oldslide = slide;
        readmouse();
        clampmouse(r.x1, r.y1, r.x2, r.y2);
        slide = px;
        if (slide != oldslide) {
            movethumb();
            snum = (int16_t)std::max((slide - r.x1) * 20, 0);
            newsprite();
        }
    } while (pbut);
    msetbounds(0, 0, 319, 199);
    mon();
    qclip(0, 0, 319, 199);
}

// The slot number field: digits only, at most maxsprite.
void slotfield(void)
{
    const place &n = SLOTNUMBER;
    char outint[8];
    moff();
    erasecross();
    qnormscreen();
    qsetcolor(0);
    qbar(n.x1, n.y1, SLOTFIELD.x2 - 1, n.y2);
    qtexttransparent(2);
    qtextbackground(0);
    qtextcolor(1);
    snprintf(outint, sizeof outint, "%i", snum);
    qstring(n.x1, n.y1, outint, "0123456789", 4);
    qsetcolor(0);
    qbar(n.x1, n.y1, n.x2, n.y2);
    snum = (int16_t)std::min(atoi(outint), (int)maxsprite);
    sliderupdate();
    drawsprite();
    newsprite();
    drawcross();
    mon();
}

// Get: the slot's sprite becomes the work buffer, window at its size in
// the top-left corner, colour 0 elsewhere.
void getslot(void)
{
    moff();
    flash(GETBUTTON);
    block b = sprites[snum];
    if (b) {
        int w = qgetblockwidth(b), h = qgetblockheight(b);
        if (w > 64 || h > 64) {
            toolarge();
        } else if (w > 0 && h > 0) { // a sprite without pixels gives no window
            sx = sy = 1;
            rx = (int16_t)w;
            ry = (int16_t)h;
            qsetcolor(0);
            qbar(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
            qputblock(PREVIEW.x1, PREVIEW.y1, b, 0);
            getfromscreen();
            drawsprite();
            drawcross();
            sizelabels();
        }
    }
    noclick();
    flash(GETBUTTON);
    mon();
}

// Put: the window's part of the preview becomes the slot's sprite.
void putslot(void)
{
    moff();
    flash(PUTBUTTON);
    erasecross();
    const int ox = PREVIEW.x1 - 1, oy = PREVIEW.y1 - 1;
    block b = qnewblock(sx + ox, sy + oy, rx + ox, ry + oy);
    qfreeblock(sprites[snum]);
    sprites[snum] = b;
    drawcross();
    place m = slotbox(2);
    qsetcolor(0);
    qbar(m.x1, m.y1, m.x2, m.y2);
    qputblock(m.x1, m.y1, b, 0);
    noclick();
    flash(PUTBUTTON);
    mon();
}

// Opens an empty slot at snum when the last slot is free.
void insert(void)
{
    if (sprites[maxsprite]) return;
    for (int k = maxsprite - 1; k >= snum; k--) sprites[k + 1] = sprites[k];
    sprites[snum] = nullptr;
}

// Removes slot snum; the later slots close the gap.
void delete_slot(void)
{
    qfreeblock(sprites[snum]);
    for (int k = snum + 1; k <= maxsprite; k++) sprites[k - 1] = sprites[k];
    sprites[maxsprite] = nullptr;
}

void deleteall(void)
{
    if (!yesno("Delete all sprites?")) return;
    qfreesprites(sprites, 0, LASTSLOT);
    snum = 0;
    sliderupdate();
    newsprite();
}

//----------------------------------------------------------------------------
// Copy dialog
//----------------------------------------------------------------------------

// The range line (with both) and the destination line.
static void copylines(int both)
{
    qsetcolor(254);
    if (both) qbar(102, 73, 240, 81);
    qbar(100, 105, 240, 113);
    qtextcolor(253);
    if (both) qmxprintf(102, 73, nullptr, "%3i   to   %3i", copyfrom, copyend);
    qmxprintf(100, 105, nullptr, "Dest: %i-%i", copyto, copyto + copyend - copyfrom);
}

// A label limited to the rows of its button's face.
static void buttonlabel(int x, int y, int top, int bottom, const char *text)
{
    qclip(0, top, 319, bottom);
    qouttextxy(x, y, nullptr, text);
    qclip(0, 0, 319, 199);
}

static int inside(int x1, int y1, int x2, int y2) { return px > x1 && px < x2 && py > y1 && py < y2; }

// Copies every source slot to the destination range unless the two share
// a slot; empty sources empty their destinations.
static void copyrange(void)
{
    int last = copyto + copyend - copyfrom;
    if (copyto <= copyend && last >= copyfrom) {
        beep(200, 200);
        return;
    }
    for (int k = copyfrom; k <= copyend; k++) {
        int d = k - copyfrom + copyto;
        qfreeblock(sprites[d]);
        sprites[d] = nullptr;
        block s = sprites[k];
        if (!s) continue;
        block c = qallocblock(qgetblockwidth(s), qgetblockheight(s));
        if (c) memcpy(c + 4, s + 4, (size_t)qgetblockwidth(s) * qgetblockheight(s));
        sprites[d] = c;
    }
}

void copysprites(void)
{
    qbutt(75, 50, 245, 150);
    msetbounds(75, 50, 245, 150);
    qbutt(80, 130, 155, 145);
    qbutt(165, 130, 240, 145);
    qbutt(110, 64, 125, 71);
    qbutt(110, 83, 125, 90);
    qbutt(195, 64, 210, 71);
    qbutt(195, 83, 210, 90);
    qbutt(147, 96, 172, 103);
    qbutt(147, 115, 172, 122);
    qtextcolor(253);
    qtextbackground(254);
    qtexttransparent(2);
    buttonlabel(114, 65, 65, 70, "-");
    buttonlabel(199, 65, 65, 70, "-");
    buttonlabel(114, 84, 84, 89, "+");
    buttonlabel(199, 84, 84, 89, "+");
    buttonlabel(155, 97, 97, 102, "-");
    buttonlabel(155, 116, 115, 120, "+");
    qouttextxy(120, 53, nullptr, "Copy sprites");
    qouttextxy(105, 134, nullptr, "Copy");
    qouttextxy(185, 134, nullptr, "Abort");
    copylines(1);
    mon();
    for (int done = 0; !done;) {
        readmouse();
        if (!pbut) continue;
        moff();
        if (inside(110, 64, 125, 71)) {
            copyfrom = (int16_t)std::max(copyfrom - 1, 0);
            if (copyto + copyend - copyfrom > LASTSLOT) copyfrom++;
            copylines(1);
        } else if (inside(110, 83, 125, 90)) {
            copyfrom = (int16_t)std::min({copyfrom + 1, (int)LASTSLOT, (int)copyend});
            copylines(1);
        } else if (inside(195, 64, 210, 71)) {
            copyend = (int16_t)std::max({copyend - 1, 0, (int)copyfrom});
            copylines(1);
        } else if (inside(195, 83, 210, 90)) {
            copyend = (int16_t)std::min(copyend + 1, (int)LASTSLOT);
            if (copyto + copyend - copyfrom > LASTSLOT) copyend--;
            copylines(1);
        } else if (inside(147, 97, 172, 103)) {
            copyto = (int16_t)std::max(copyto - 1, 1);
            copylines(0);
        } else if (inside(147, 115, 172, 121)) {
            copyto = (int16_t)std::min(copyto + 1, (int)LASTSLOT);
            if (copyto + copyend - copyfrom > LASTSLOT) copyto--;
            copylines(0);
        } else if (inside(80, 130, 155, 145)) {
            copyrange();
            done = 1;
        } else if (inside(165, 130, 240, 145)) {
            done = 1;
        }
        mon();
        if (pbut == 1) noclick(); // the right button keeps counting
    }
    msetbounds(0, 0, 319, 199);
    newsprite();
    moff();
}
