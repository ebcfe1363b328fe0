// Helpers of the editor's tests: a fresh editing state on the main screen,
// a press as the main loop hands it on, and the shared input player and
// screen probes.
#pragma once

#include "sprite.h"
#include "layout.h"
#include "shell/bank.h"
#include "shell/dispatch.h"
#include "shell/loop.h"
#include "shell/panel.h"
#include "shell/screen.h"
#include "shell/setup.h"
#include "shell/slots.h"
#include "shell/start.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"
#include "support/player.h"
#include "support/probes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ed {

using namespace player;
using namespace probe;

// The editor as start-up leaves it, without the data files: the main
// screen (without icons) on the display and the state of a fresh start.
inline void fresh()
{
    hl_on_tick(nullptr);
    watch() = nullptr;
    hl_buttons(0);
    vga256();
    qnormscreen();
    minit();
    mon();
    if (!background) background = qallocblock(320, 200);
    if (!clipboard) clipboard = qallocblock(320, 200);
    startstate();
    default_config();
    drawmainscreen();
    uncoverscreen();
    newsprite();
}

// The fixture of most editor tests: a fresh start before and after.
struct Editor : ::testing::Test {
    void SetUp() override { fresh(); }
    void TearDown() override { fresh(); }
};

// The press the main loop would hand to the dispatcher.
inline void press(int x, int y, int buttons = 1)
{
    hl_pointer(x, y);
    hl_buttons(buttons);
    readmouse();
    checkmouse();
}

// The same in the middle of a place of the main screen.
inline void press(const place &p, int buttons = 1) { press((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, buttons); }

// A block of w x h with pixel i set to base + i.
inline block pattern(int w, int h, int base)
{
    block b = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) b[4 + i] = (unsigned char)(base + i);
    return b;
}

// A block of w x h all of colour c.
inline block solid(int w, int h, int c)
{
    block b = qallocblock(w, h);
    memset(b + 4, c, (size_t)w * h);
    return b;
}

} // namespace ed
