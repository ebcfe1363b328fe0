// spray.cpp - the spray tool and its options dialog.
#include "tools/spray.h"

#include "sprite.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cstdlib>

int16_t spraysize = 6, spraydelay;

// The pause after a sprayed spot: spraydelay units of 500 idle iterations,
// 0.5 ms each on the host, kept until they make whole milliseconds.
static void spraypause(void)
{
    static int halves;
    halves += spraydelay;
    if (halves >= 2) {
        plat_delay(halves / 2);
        halves %= 2;
    }
}

// One spot per pass, picked at random in a square of spraysize cells
// around the cell under the mouse, while the buttons of the press stay.
// The loop takes no input of its own between polls, so the polls do not
// idle.
void spray(void)
{
    moff();
    int held = pbut;
    plat_busy(1);
    do {
        int x = px / (int)mag, y = py / (int)mag;
        x += rand() % spraysize - spraysize / 2;
        y += rand() % spraysize - spraysize / 2;
        x = std::clamp(x, 0, 63);
        y = std::clamp(y, 0, 63);
        if (x <= rx - sx && y <= ry - sy && spr[sx - 1 + x][sy - 1 + y] != drawc) {
            plotbig(x, y, 3);
            spraypause();
        }
        readmouse();
        px -= 2;
        py -= 2;
    } while (pbut == held);
    plat_busy(0);
    mon();
}

// The options dialog: size 2..64 and delay 0..64, each with a minus and a
// plus button.  The left button changes a value once per click; the right
// one repeats at the retrace's pace while held.
void setspray(void)
{
    static const struct {
        int16_t x1, y1, x2, y2, tx, ty;
        const char *label;
    } panels[] = {{88, 56, 232, 156, 108, 64, "Spray Options"}, {136, 95, 144, 105, 137, 97, "-"},
                  {176, 95, 184, 105, 177, 97, "+"},             {136, 123, 144, 133, 137, 125, "-"},
                  {176, 123, 184, 133, 177, 125, "+"},           {144, 143, 176, 153, 152, 144, "OK"}};
    msetbounds(88, 56, 232, 156);
    moff();
    coverscreen();
    qtexttransparent(0);
    qtextcolor(255);
    qtextbackground(254);
    for (auto &p : panels) {
        qbutt(p.x1, p.y1, p.x2, p.y2);
        qouttextxy(p.tx, p.ty, nullptr, p.label);
    }
    qouttextxy(144, 85, nullptr, "SIZE");
    qouttextxy(140, 114, nullptr, "DELAY");
    qtexttransparent(2);
    qmxprintf(148, 97, nullptr, "%3i", spraysize);
    qmxprintf(148, 125, nullptr, "%3i", spraydelay);
    beep(1300, 20);
    mon(); // twice: the panel has hidden the cursor once already
    mon();
    for (int ok = 0; !ok;) {
        plat_busy(0);
        do {
            readmouse();
            clampmouse(88, 56, 232, 156);
        } while (!pbut);
        moff();
        int16_t *value = nullptr;
        int x = px, y = py, lo = 0, hi = 64, row = 0, step = 0;
        if (x > 136 && x < 144) step = -1;
        else if (x > 176 && x < 184) step = 1;
        if (step && y > 95 && y < 105) {
            value = &spraysize, lo = 2, row = 97;
        } else if (step && y > 123 && y < 133) {
            value = &spraydelay, row = 125;
        }
        if (value) {
            *value = (int16_t)std::clamp(*value + step, lo, hi);
            qmxprintf(148, row, nullptr, "%3i", *value);
            plat_delay(50);
        }
        ok = x > 144 && x < 176 && y > 143 && y < 153;
        if (pbut == 2) {
            plat_busy(1);
            qretrace();
        } else {
            noclick();
        }
        mon();
    }
    plat_busy(0);
    moff();
    uncoverscreen();
    msetbounds(0, 0, 319, 199);
    mon();
    noclick();
}
