// cursor.cpp - the mouse cursor designer.  Screen mask: a bit for every
// pixel of colour 0 in the next slot's sprite; cursor mask: a bit for every
// other pixel of the current slot's; the leftmost pixel is bit 15.  The
// shape can be tried over a panel and written out as a C array.
#include "tools/cursor.h"

#include "sprite.h"
#include "files/failure.h"
#include "files/fileutil.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

static int is16(int k)
{
    return k >= 0 && k <= LASTSLOT && sprites[k] && qgetblockwidth(sprites[k]) == 16 && qgetblockheight(sprites[k]) == 16;
}

int makecursor(uint16_t words[32])
{
    if (!is16(snum) || !is16(snum + 1)) return 0; // the last slot has no next one
    const unsigned char *draw = sprites[snum] + 4, *outline = sprites[snum + 1] + 4;
    for (int y = 0; y < 16; y++) {
        words[y] = words[16 + y] = 0;
        for (int x = 0; x < 16; x++) {
            if (!outline[16 * y + x]) words[y] |= (uint16_t)(0x8000 >> x);
            if (draw[16 * y + x]) words[16 + y] |= (uint16_t)(0x8000 >> x);
        }
    }
    return 1;
}

// "unsigned cursor1[32] = {", then the 32 words eight to a line, each line
// indented by eight blanks, every line ending in carriage return and line
// feed but the last, which ends with "};".
int cursortext(const uint16_t words[32], char *out, int size)
{
    int n = snprintf(out, (size_t)size, "unsigned cursor1[32] = {\r\n        ");
    for (int i = 0; i < 32 && n >= 0 && n < size; i++) {
        const char *after = i == 31 ? "};" : i % 8 == 7 ? ",\r\n        " : ",";
        int k = snprintf(out + n, (size_t)(size - n), "%u%s", (unsigned)words[i], after);
        n = k < 0 ? -1 : n + k;
    }
    return n >= 0 && n < size ? n : -1;
}

static void savecursor(const uint16_t words[32])
{
    restoremouseshape();
    char *name = qfilesel("c  ", "Save cursor source code", 60, 10, background);
    msetbounds(0, 0, 319, 199);
    mon();
    if (name) {
        char text[512];
        int n = cursortext(words, text, sizeof text);
        if (savebytes(name, text, (size_t)n) != 0) showfailure("Save failed", whyfailed());
        free(name);
    }
    covered(0);
}

void mouseshapemenu(void)
{
    moff();
    coverscreen();
    erasecross();
    mon();
    uint16_t words[32];
    if (!makecursor(words)) {
        noclick();
        beep(300, 300);
        messagebox("Current and next sprites not 16x16");
        plat_delay(2000);
        while (mouse.buttons) {
            qretrace();
            plat_mouse_poll();
        }
        noclick();
    } else {
        moff();
        mouseshape(0, 0, words);
        qbutt(50, 50, 270, 150);
        msetbounds(50, 50, 254, 134);
        qtexttransparent(0);
        qtextcolor(255);
        static const char *const lines[] = {"Press a mouse button", "    to continue", "", "         OR", "",
                                            "'S' to save source", "code for this cursor"};
        for (int i = 0; i < 7; i++) qouttextxy(55, 60 + 10 * i, nullptr, lines[i]);
        mon();
        mon(); // twice, as the question box: the designed cursor shows even when the caller hid it
        noclick();
        for (;;) {
            readmouse();
            if (pbut) break;
            if (plat_kbhit() && toupper(plat_getkey() & 0xFF) == 'S') {
                savecursor(words);
                break;
            }
        }
        while (plat_kbhit()) plat_getkey();
        msetbounds(0, 0, 319, 199);
    }
    moff();
    uncoverscreen();
    restoremouseshape();
    mon();
    noclick();
}
