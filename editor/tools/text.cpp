// text.cpp - the text tool: a small menu to choose the font, and typing
// onto the picture, from which text reaches sprites by way of a grab.
#include "tools/text.h"
#include "tools/grab.h"
#include "files/failure.h"
#include "sprite.h"
#include "shell/loop.h"
#include "shell/widgets.h"
#include "platform.h"

#include <cstdlib>

qmxfont textfont;

void redraws(void)
{
    moff();
    uncoverscreen();
    qbutt(75, 70, 245, 150);
    for (int y = 90; y <= 135; y += 15) qbutt(90, y, 230, y + 10);
    qsetcolor(253);
    qtextcolor(253);
    qtextbackground(254);
    qtexttransparent(2);
    qmxprintf(110, 76, nullptr, "  Text Menu");
    qmxprintf(110, 92, nullptr, "  Load Font");
    qmxprintf(115, 107, nullptr, "Default Font");
    qmxprintf(119, 122, nullptr, " Type Text");
    qmxprintf(119, 137, nullptr, "   Exit");
    msetbounds(75, 50, 245, 150);
    mon();
    mon(); // shown also when the panel hid it before the command
}

// Load Font: a file that cannot be loaded leaves the built-in font
// selected.  A name that cannot be read is not handed to the font loader,
// which takes a folder's reported length for the font's size.
static void loadfont(void)
{
    msetbounds(0, 0, 319, 199);
    moff();
    char *name = qfilesel("qfn", "Load a font file", 60, 10, background);
    mon();
    if (name) {
        qfreefont(textfont);
        textfont = unreadable(name) ? nullptr : qloadfont(name);
        free(name);
    }
    redraws();
}

// The distance Enter moves down from a line without characters: the
// tallest printable character of the font.
static int fontheight(void)
{
    char all[96];
    for (int c = 32; c <= 126; c++) all[c - 32] = (char)c;
    all[95] = 0;
    return qgettextheight(all, textfont);
}

void typein(void)
{
    int16_t width[160], height[160];
    int x0 = px, x = px, y = py, n = 0;
    for (;;) {
        xc = (int16_t)x;
        yc = (int16_t)y;
        do qflashcursor();
        while (!plat_kbhit());
        int key = plat_getkey(), c = key & 0xFF;
        if (c == 0) c = key >> 8 & 0xFF; // an extended key types its second code
        if (c == 27) break;
        if (c == 8) {
            if (n == 0) continue;
            n--;
            x -= width[n];
            restorerect(x, y, x + width[n], y + height[n]);
        } else if (c == 13) {
            y += n > 0 ? height[0] : fontheight();
            x = x0;
            n = 0;
        } else if (c >= 32 && c <= 126 && n < 160) {
            char one[2] = {(char)c, 0};
            height[n] = (int16_t)qgettextheight(one, textfont);
            width[n] = (int16_t)qoutchar(c, x, y, textfont);
            x += width[n];
            n++;
        }
    }
}

// Type Text: the picture on the whole screen; a left click starts typing
// there, any other click returns to the menu.
static void typeonpicture(void)
{
    moff();
    qputblock(0, 0, clipboard, 0);
    mon();
    noclick();
    msetbounds(0, 0, 319, 199);
    do readmouse();
    while (!pbut);
    if (pbut == 1) {
        moff();
        qtextcolor(col);
        qtexttransparent(0);
        typein();
        qcopyscreen(0, 0, 319, 199, nullptr, 0, 0, clipboard);
        mon();
    }
    covered(0);
    redraws();
}

void textoptions(void)
{
    redraws();
    for (int done = 0; !done;) {
        readmouse();
        if (pbut != 1 || px <= 90 || px >= 230) continue;
        if (py > 90 && py < 100) {
            loadfont();
        } else if (py > 105 && py < 115) {
            qfreefont(textfont);
            textfont = nullptr;
        } else if (py > 120 && py < 130) {
            typeonpicture();
        } else if (py > 135 && py < 145) {
            done = 1;
        }
    }
    moff();
    msetbounds(0, 0, 319, 199);
}
