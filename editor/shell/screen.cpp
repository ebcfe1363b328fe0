// screen.cpp - the main screen: layout, icons, the tool panel and its two
// banks, the palette, the colour boxes and the quick colours.
#include "shell/screen.h"

#include "sprite.h"
#include "layout.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"

// Icons of the bank: tool t is icon t + 1.
enum { ICON_SWAP = 61, ICON_THUMB = 67, ICON_HELP = 70, ICON_PALEDIT = 71 };

// The icon bank; its palette is replaced later by default.pal.
void getbuttons(void) { qloadsprites(palette, "sprite2.bin", sprtools, 0, 79); }

// Rectangle on the border of the current tool's button.
void drawtoolmark(int colour)
{
    place a = toolarea(tool % 6, (tool % 30) / 6);
    qsetcolor(colour);
    qrectangle(a.x1, a.y1, a.x2, a.y2);
}

// The icon of button (c, r) of bank b, opaquely one pixel inside its area.
static void puticon(int c, int r, int b)
{
    place a = toolarea(c, r);
    qputblock(a.x1 + 1, a.y1 + 1, sprtools[1 + c + 6 * r + 30 * b], 0);
}

void drawcol(int which)
{
    int c = which == 1 ? col : col2;
    place box = inner(COLOURBOX[which == 1 ? 0 : 1]);
    moff();
    qsetcolor(c);
    qbar(box.x1, box.y1, box.x2, box.y2);
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(2);
    qmxprintf(box.x1 + 2, 178, nullptr, "%i", c);
    mon();
}

static void button(const place &p) { qbutt(p.x1, p.y1, p.x2, p.y2); }
static void bar(const place &p) { qbar(p.x1, p.y1, p.x2, p.y2); }

void makebuttons(void)
{
    qsetscreen(background);
    drawsprite();
    qsetcolor(0);
    for (int c = 0; c < 6; c++) {
        for (int r = 0; r < 5; r++) bar(toolarea(c, r));
        for (int r = 0; r < 5; r++) puticon(c, r, 0);
    }
    qputblock(47, 171, sprtools[ICON_SWAP], 1);
    qputblock(PALEDIT.x1, PALEDIT.y1, sprtools[ICON_PALEDIT], 0);
    qsetcolor(255);
    varrow(80, 175, 68, 175, 3, 4);
    varrow(35, 175, 48, 175, 2, 4);
    button(COLOURBOX[0]);
    button(COLOURBOX[1]);
    drawcol(1);
    drawcol(2);
    qnormscreen();
}

// The slider thumb at x, seen through its 4 x 9 window.
void putthumb(int x)
{
    place t = thumb(x);
    qclip(t.x1, t.y1, t.x2, t.y2);
    qputblock(t.x1, t.y1, sprtools[ICON_THUMB], 0);
    qclip(0, 0, 319, 199);
}

void drawmainscreen(void)
{
    qsetscreen(background);
    qcls(0);
    qbutt(0, 0, 319, 199);
    drawsprite();
    qsetcolor(1);
    qrectangle(PREVIEWFRAME.x1, PREVIEWFRAME.y1, PREVIEWFRAME.x2, PREVIEWFRAME.y2);
    button(CORNERFACE[0]);
    button(CORNERFACE[1]);
    qline(245, 70, 257, 70); // a top-left corner
    qline(245, 70, 245, 76);
    qline(278, 76, 290, 76); // a bottom-right corner
    qline(290, 76, 290, 70);
    drawcross();
    for (int i = 1; i <= 3; i++) {
        place f = slotbox(i);
        qrectangle(f.x1 - 1, f.y1 - 1, f.x2 + 1, f.y2 + 1);
    }
    button(inner(GETBUTTON));
    button(inner(PUTBUTTON));
    button(inner(PREVBUTTON));
    button(inner(NEXTBUTTON));
    qsetcolor(0);
    bar(TRACK);
    qsetcolor(255);
    varrow(144, 121, 144, 128, 0, 4); // Get
    varrow(171, 127, 171, 120, 1, 4); // Put
    varrow(189, 124, 198, 124, 2, 4); // previous
    varrow(314, 124, 305, 124, 3, 4); // next
    slide = THUMBRANGE.x1;
    putthumb(slide);
    qsetcolor(0);
    bar(inner(GRIDAREA));
    bar(PREVIEW);
    button(SCROLLFACE[0]);
    button(SCROLLFACE[2]);
    button(SCROLLFACE[3]);
    button(SCROLLFACE[1]);
    qsetcolor(255);
    varrow(309, 4, 309, 17, 0, 3);
    varrow(309, 62, 309, 50, 1, 3);
    varrow(303, 34, 307, 34, 2, 3);
    varrow(315, 34, 311, 34, 3, 3);
    qsetcolor(0);
    for (int i = 1; i <= 3; i++) bar(slotbox(i));
    for (int c = 0; c < 256; c++) {
        qsetcolor(c);
        bar(swatch(c));
    }
    makebuttons();

    qsetscreen(background);
    qputblock(HELPFLASH.x1, HELPFLASH.y1, sprtools[ICON_HELP], 0);
    drawtoolmark(253);
    place m = CORNERMARK[1];
    qrectangle(m.x1, m.y1, m.x2, m.y2);
    qsetcolor(0);
    bar(QUICKSTRIP);
    for (int i = 0; i < 7; i++) {
        place q = quickslot(i);
        qsetcolor(253);
        qrectangle(q.x1, q.y1, q.x2, q.y2);
        excol[i] = (int16_t)i;
        qsetcolor(i);
        bar(inner(q));
    }
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(0);
    qouttextxy(230, WIDTHFIELD.y1, nullptr, "Width :");
    qouttextxy(230, HEIGHTFIELD.y1, nullptr, "Height:");
    qouttextxy(230, SLOTNUMBER.y1, nullptr, "Slot #");
    qtexttransparent(2);
    qouttextxy(WIDTHFIELD.x1, WIDTHFIELD.y1, nullptr, "64");
    qouttextxy(HEIGHTFIELD.x1, HEIGHTFIELD.y1, nullptr, "64");
    qouttextxy(SLOTNUMBER.x1, SLOTNUMBER.y1, nullptr, "0   ");
    qnormscreen();
}

// The bank switch: the other half of the panel, straight on the display.
void bankswitch(void)
{
    qnormscreen();
    toolbank = toolbank == 0 ? 1 : 0;
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++) puticon(c, r, toolbank);
}

// The main screen as a dialog found it (kept in background), with the grid
// and the slot strip drawn again, which the dialog may have changed.
void backtomain(void)
{
    moff();
    qnormscreen();
    uncoverscreen();
    drawsprite();
    newsprite();
    mon();
}
