// loop.cpp - the input poll and the main loop that hands every press to
// the dispatcher.
#include "shell/loop.h"

#include "sprite.h"
#include "layout.h"
#include "shell/dispatch.h"
#include "shell/macro.h"
#include "shell/panel.h"
#include "shell/view.h"
#include "platform.h"

#include <algorithm>

// The input poll: the driver runs, then its record is copied; a macro
// records the poll or puts a recorded one in its place.
void readmouse(void)
{
    plat_mouse_poll();
    px = mouse.x;
    py = mouse.y;
    pbut = (int16_t)mouse.buttons;
    macropoll();
}

// A confinement set with msetbounds reaches the record only with the next
// mouse event, so loops that rely on it hold the polled position inside.
void clampmouse(int x1, int y1, int x2, int y2)
{
    px = (int16_t)std::clamp((int)px, x1, x2);
    py = (int16_t)std::clamp((int)py, y1, y2);
}

void mainloop(void)
{
    do readmouse();
    while (pbut);
    do {
        readmouse();
        if (inplace(PALETTE, px, py)) {
            if (!in_color_box) {
                in_color_box = 1;
                moff();
            }
            highlight_color();
        } else if (in_color_box) {
            mon();
            in_color_box = 0;
        }
        if (pbut) checkmouse();
        // the editor has no keyboard commands; a key during a replay is the
        // replay's, which it stops
        if (macrostate != 2 && plat_kbhit()) plat_getkey();
        if (tool != T_QUIT && plat_close_requested()) {
            macro_end(); // a replayed click must not answer the question
            pressbutton(T_QUIT);
        }
    } while (tool != T_QUIT);
    qfreesprites(sprites, 0, LASTSLOT);
}
