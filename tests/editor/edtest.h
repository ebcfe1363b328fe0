// Helpers of the editor's tests: a fresh editing state on the main screen,
// and input played on the virtual clock while an editor call runs.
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
#include "headless.h"
#include "common/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ed {

// One input event, `at` milliseconds after play() was called.
struct ev {
    uint64_t at;
    char kind; // 'm' move to (a, b), 'b' buttons a, 'k' key a
    int a, b;
};

inline std::vector<ev> &queue()
{
    static std::vector<ev> q;
    return q;
}
inline size_t &next()
{
    static size_t n;
    return n;
}

// The last tone heard while events were being played.
inline int &heard()
{
    static int tone;
    return tone;
}

// Called on every virtual millisecond while events are played, to watch
// the state while a command runs.
inline void (*&watch())()
{
    static void (*fn)();
    return fn;
}

// The mouse driver's show count (0 visible, below 0 hidden) at virtual time
// `at`, taken by the watch while events play; 99 until then.
inline int &cursorat()
{
    static int shown;
    return shown;
}
inline void watchcursor(uint64_t at)
{
    static uint64_t when;
    when = at;
    cursorat() = 99;
    watch() = [] {
        if (hl_now() == when) cursorat() = mdrv.shown;
    };
}

inline void tick(uint64_t now)
{
    if (hl_tone()) heard() = hl_tone();
    if (watch()) watch()();
    auto &q = queue();
    while (next() < q.size() && q[next()].at <= now) {
        const ev &e = q[next()++];
        if (e.kind == 'm') hl_pointer(e.a, e.b);
        else if (e.kind == 'b') hl_buttons(e.a);
        else hl_key(e.a);
    }
}

// Schedules events relative to the current virtual time.
inline void play(std::vector<ev> evs)
{
    uint64_t now = hl_now();
    for (auto &e : evs) e.at += now;
    queue() = evs;
    next() = 0;
    heard() = 0;
    hl_on_tick(tick);
}

// A click at (x, y) starting at time t: 30 ms down.
inline std::vector<ev> click(uint64_t t, int x, int y, int buttons = 1)
{
    return {{t, 'm', x, y}, {t, 'b', buttons, 0}, {t + 30, 'b', 0, 0}};
}

// Characters typed from time t, 10 ms apart; returns the time after them.
inline uint64_t type(std::vector<ev> &evs, uint64_t t, const char *text)
{
    for (; *text; text++, t += 10) evs.push_back({t, 'k', (unsigned char)*text, 0});
    return t;
}

inline std::vector<ev> operator+(std::vector<ev> a, const std::vector<ev> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

enum { ENTER = 0x1C0D, ESC = 0x011B, DEL = 0x5300, BKSP = 0x0E08 };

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

// The press the main loop would hand to the dispatcher.
inline void press(int x, int y, int buttons = 1)
{
    hl_pointer(x, y);
    hl_buttons(buttons);
    readmouse();
    checkmouse();
}

inline int pixel(int x, int y) { return plat_vram()[y * 320 + x]; }

// A block of w x h with pixel i set to base + i.
inline block pattern(int w, int h, int base)
{
    block b = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) b[4 + i] = (unsigned char)(base + i);
    return b;
}

} // namespace ed
