// grid.cpp - the grid grab: a dialog of eight values (cell size, columns
// and rows, spacing, offset), a View of the grid over the picture, and a
// Grab of every cell into the slots from the current one on.
#include "files/grid.h"
#include "sprite.h"
#include "shell/loop.h"
#include "shell/widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Kept for the whole run.  A spacing of 1 lets the cells touch.
int32_t gridvars[8] = {16, 16, 20, 12, 1, 1, 0, 0};
const char *numbers = "0123456789";

static const char *const labels[8] = {"        Grid Width:", "       Grid Height:", " Number of columns:",
                                      "    Number of rows:", "Horizontal Spacing:", "  Vertical spacing:",
                                      "  Offset from left:", "   Offset from top:"};

static void gridtext(void)
{
    qtexttransparent(2);
    qtextcolor(255);
    qtextbackground(254);
}

void gridmenu(void)
{
    qclip(0, 0, 319, 199);
    qbutt(20, 20, 300, 180);
    gridtext();
    qouttextxy(120, 22, nullptr, "Grid Grab");
    for (int i = 0; i < 8; i++) qouttextxy(30, 44 + 11 * i, nullptr, labels[i]);
    qbutt(35, 150, 115, 175);
    qbutt(120, 150, 200, 175);
    qbutt(205, 150, 285, 175);
    qouttextxy(59, 159, nullptr, "View");
    qouttextxy(144, 159, nullptr, "Grab");
    qouttextxy(229, 159, nullptr, "Exit");
    for (int i = 0; i < 8; i++) {
        qbutt(200, 44 + 11 * i, 233, 53 + 11 * i);
        qmxprintf(210, 45 + 11 * i, nullptr, "%i", (int)gridvars[i]);
    }
}

// Cells are stored row by row from slot snum on, never beyond the last
// slot.  A cell that does not lie wholly on the screen, or has no pixels,
// is skipped but still uses up its slot number.
void performgrid(int type)
{
    int w = gridvars[0], h = gridvars[1], cols = gridvars[2], rows = gridvars[3];
    int s = snum;
    qsetcolor(1);
    for (int j = 0; j < rows; j++)
        for (int k = 0; k < cols; k++) {
            int x = gridvars[6] + k * (w + gridvars[4] - 1), y = gridvars[7] + j * (h + gridvars[5] - 1);
            int x2 = x + w - 1, y2 = y + h - 1;
            if (type == 1) {
                qrectangle(x, y, x2, y2);
                continue;
            }
            if (w > 0 && h > 0 && x >= 0 && y >= 0 && x2 < 320 && y2 < 200) {
                block b = qnewblock(x, y, x2, y2);
                if (b) { // the old sprite goes only once the new one exists
                    qfreeblock(sprites[s]);
                    sprites[s] = b;
                }
            }
            s = std::min(s + 1, (int)maxsprite);
        }
}

// Value field i: two digits at most; the cell size at most 64.
static void editvalue(int i)
{
    int y = 45 + 11 * i;
    moff();
    qbutt(200, y - 1, 233, y + 8);
    gridtext();
    char text[12];
    snprintf(text, sizeof text, "%i", (int)gridvars[i]);
    qstring(210, y, text, numbers, 2);
    int v = atoi(text);
    if (i < 2 && v > 64) v = 64;
    gridvars[i] = std::max(v, 0);
    qmxprintf(210, y, nullptr, "%i", (int)gridvars[i]);
    mon();
}

void sprgrid(void)
{
    gridmenu();
    noclick();
    mon();
    for (int done = 0; !done;) {
        readmouse();
        if (pbut != 1) continue;
        // one press, one action: the click that leaves the View, or the
        // mouse moved while a value was typed, is no press on a button
        int hit = -1;
        for (int i = 0; i < 8; i++)
            if (hitbutton(201, 45 + 11 * i, 232, 52 + 11 * i)) hit = i;
        if (hit >= 0) {
            editvalue(hit);
        } else if (hitbutton(36, 151, 114, 174)) {
            moff();
            qputblock(0, 0, clipboard, 0);
            performgrid(1);
            noclick();
            do readmouse();
            while (pbut != 1);
            noclick();
            uncoverscreen();
            gridmenu();
            mon();
        } else if (hitbutton(121, 151, 199, 174)) {
            moff();
            qputblock(0, 0, clipboard, 0);
            performgrid(2);
            uncoverscreen();
            gridmenu();
            mon();
            noclick();
        } else if (hitbutton(206, 151, 284, 174)) {
            done = 1;
        }
    }
}
