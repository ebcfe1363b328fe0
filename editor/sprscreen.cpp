// sprscreen.cpp - the main screen: layout, icons, the tool panel and its
// two banks, the palette, the colour boxes and the quick colours.
#include "sprite.h"

// The icon bank; its palette is replaced later by default.pal.
void getbuttons(void) { qloadsprites(palette, "sprite2.bin", sprtools, 0, 79); }

// Rectangle on the border of the current tool's button.
void drawtoolmark(int colour)
{
    int r = (tool % 30) / 6, c = tool % 6;
    qsetcolor(colour);
    qrectangle(133 + 15 * c, 4 + 20 * r, 148 + 15 * c, 20 + 20 * r);
}

// The icons of bank `toolbank`, opaquely over the buttons.
static void puticons(void)
{
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++) qputblock(134 + 15 * c, 5 + 20 * r, sprtools[1 + c + 6 * r + 30 * toolbank], 0);
}

void drawcol(int which)
{
    int c = which == 1 ? col : col2, x = which == 1 ? 3 : 84;
    moff();
    qsetcolor(c);
    qbar(x, 173, x + 28, 191);
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(2);
    qmxprintf(x + 2, 178, nullptr, "%i", c);
    mon();
}

void makebuttons(void)
{
    qsetscreen(background);
    drawsprite();
    qsetcolor(0);
    for (int c = 0; c < 6; c++) {
        for (int r = 0; r < 5; r++) qbar(133 + 15 * c, 4 + 20 * r, 148 + 15 * c, 20 + 20 * r);
        for (int r = 0; r < 5; r++) qputblock(134 + 15 * c, 5 + 20 * r, sprtools[1 + c + 6 * r], 0);
    }
    qputblock(47, 171, sprtools[61], 1);
    qputblock(102, 134, sprtools[71], 0);
    qsetcolor(255);
    varrow(80, 175, 68, 175, 3, 4);
    varrow(35, 175, 48, 175, 2, 4);
    qbutt(2, 172, 32, 192);
    qbutt(83, 172, 113, 192);
    drawcol(1);
    drawcol(2);
    qnormscreen();
}

// The slider thumb at x, seen through its 4 x 9 window.
void putthumb(int x)
{
    qclip(x, 119, x + 3, 127);
    qputblock(x, 119, sprtools[67], 0);
    qclip(0, 0, 319, 199);
}

void drawmainscreen(void)
{
    qsetscreen(background);
    qcls(0);
    qbutt(0, 0, 319, 199);
    drawsprite();
    qsetcolor(1);
    qrectangle(235, 1, 300, 66);
    qbutt(235, 69, 266, 79);
    qbutt(269, 69, 300, 79);
    qline(245, 70, 257, 70); // a top-left corner
    qline(245, 70, 245, 76);
    qline(278, 76, 290, 76); // a bottom-right corner
    qline(290, 76, 290, 70);
    drawcross();
    for (int i = 1; i <= 3; i++) qrectangle(66 * i + 53, 132, 66 * i + 119, 198);
    qbutt(133, 119, 156, 129);
    qbutt(160, 119, 183, 129);
    qbutt(187, 118, 198, 129);
    qbutt(305, 118, 316, 129);
    qsetcolor(0);
    qbar(199, 119, 303, 127);
    qsetcolor(255);
    varrow(144, 121, 144, 128, 0, 4); // Get
    varrow(171, 127, 171, 120, 1, 4); // Put
    varrow(189, 124, 198, 124, 2, 4); // previous
    varrow(314, 124, 305, 124, 3, 4); // next
    slide = 200;
    putthumb(slide);
    qsetcolor(0);
    qbar(2, 2, 129, 129);
    qbar(236, 2, 299, 65);
    qbutt(302, 3, 317, 19);
    qbutt(302, 21, 309, 46);
    qbutt(311, 21, 317, 46);
    qbutt(302, 48, 317, 63);
    qsetcolor(255);
    varrow(309, 4, 309, 17, 0, 3);
    varrow(309, 62, 309, 50, 1, 3);
    varrow(303, 34, 307, 34, 2, 3);
    varrow(315, 34, 311, 34, 3, 3);
    qsetcolor(0);
    for (int i = 1; i <= 3; i++) qbar(66 * i + 54, 133, 66 * i + 118, 197);
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 32; k++) {
            qsetcolor(32 * r + k);
            qbar(3 * k + 2, 4 * r + 133, 3 * k + 4, 4 * r + 136);
        }
    makebuttons();

    qsetscreen(background);
    qputblock(304, 68, sprtools[70], 0);
    drawtoolmark(253);
    qrectangle(268, 68, 301, 80);
    qsetcolor(0);
    qbar(133, 103, 220, 116);
    for (int i = 0; i < 7; i++) {
        qsetcolor(253);
        qrectangle(134 + 12 * i, 104, 147 + 12 * i, 115);
        excol[i] = (int16_t)i;
        qsetcolor(i);
        qbar(135 + 12 * i, 105, 146 + 12 * i, 114);
    }
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(0);
    qouttextxy(230, 85, nullptr, "Width :");
    qouttextxy(230, 93, nullptr, "Height:");
    qouttextxy(230, 101, nullptr, "Slot #");
    qtexttransparent(2);
    qouttextxy(290, 85, nullptr, "64");
    qouttextxy(290, 93, nullptr, "64");
    qouttextxy(282, 101, nullptr, "0   ");
    qnormscreen();
}

// Tools 29 and 59: the other half of the panel, straight on the display.
void bankswitch(void)
{
    qnormscreen();
    toolbank = toolbank == 0 ? 1 : 0;
    puticons();
}
