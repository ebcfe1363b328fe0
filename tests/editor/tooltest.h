// Helpers of the drawing tools' tests: a press in the grid as the
// dispatcher hands it to a tool, drags, and probes of the grid, the preview
// and the work buffer.
#pragma once

#include "edtest.h"

#include <set>
#include <utility>

namespace ed {

typedef std::set<std::pair<int, int>> cellset;

// The tool `fn` runs for a press at screen (x, y) with `buttons`, as the
// dispatcher calls it (px, py counted from the grid's corner, drawc chosen,
// the frame erased and drawn again afterwards), while `evs` play.
inline void gridpress(void (*fn)(), int x, int y, int buttons, std::vector<ev> evs)
{
    hl_pointer(x, y);
    hl_buttons(buttons);
    readmouse();
    px -= 2;
    py -= 2;
    if (pbut == 1) drawc = col;
    else if (pbut == 2) drawc = col2;
    play(evs);
    erasecross();
    fn();
    drawcross();
    hl_on_tick(nullptr);
    watch() = nullptr;
}

// The pointer moving from (x1, y1) to (x2, y2) with the button held, two
// pixels each 10 ms from time t, then released.
inline std::vector<ev> dragto(int x1, int y1, int x2, int y2, uint64_t t = 10)
{
    std::vector<ev> e;
    int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 2 + 1;
    for (int i = 1; i <= n; i++, t += 10) e.push_back({t, 'm', x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n});
    e.push_back({t + 10, 'b', 0, 0});
    return e;
}

// Input as a macro replay gives it: the mouse record set directly at every
// tick from the entry due ({time after the call, x, y, buttons}), wherever
// the confinement lets the pointer go.
struct rec {
    uint64_t at;
    int x, y, b;
};
inline std::vector<rec> &replayed()
{
    static std::vector<rec> r;
    return r;
}
inline uint64_t &replaystart()
{
    static uint64_t t;
    return t;
}
inline void replay(std::vector<rec> r)
{
    replayed() = r;
    replaystart() = hl_now();
    watch() = [] {
        for (auto &e : replayed())
            if (e.at <= hl_now() - replaystart()) {
                mouse.x = (int16_t)e.x;
                mouse.y = (int16_t)e.y;
                mouse.buttons = (uint16_t)e.b;
            }
    };
}

// Screen position of the middle of window cell (x, y).
inline int cellx(int x) { return x * mag + 2 + mag / 2; }

// The window's cells whose buffer colour is c.
inline cellset cellsof(int c)
{
    cellset s;
    for (int y = 0; y <= ry - sy; y++)
        for (int x = 0; x <= rx - sx; x++)
            if (spr[sx - 1 + x][sy - 1 + y] == c) s.insert({x, y});
    return s;
}

// Pixels of the grid and the preview that differ from what the buffer and
// the window say (the frame on the preview is left out).
inline int screenerrors()
{
    int bad = 0;
    for (int Y = 2; Y < may + 2; Y++)
        for (int X = 2; X < max + 2; X++) bad += pixel(X, Y) != spr[sx - 1 + (X - 2) / mag][sy - 1 + (Y - 2) / mag];
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            bool frame = (x == sx - 1 || x == rx - 1) && y >= sy - 1 && y <= ry - 1;
            frame |= (y == sy - 1 || y == ry - 1) && x >= sx - 1 && x <= rx - 1;
            if (!frame) bad += pixel(236 + x, 2 + y) != spr[x][y];
        }
    return bad;
}

// The preview and the grid drawn afresh from the buffer, with the frame.
inline void shown()
{
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            qsetcolor(spr[x][y]);
            qputpixel(236 + x, 2 + y);
        }
    drawsprite();
    drawcross();
}

// A buffer full of non-zero colours, shown.
inline void patterned()
{
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)(1 + (x * 7 + y * 3) % 250);
    shown();
}

inline void setwindow(int x1, int y1, int x2, int y2)
{
    erasecross();
    sx = (int16_t)x1, sy = (int16_t)y1, rx = (int16_t)x2, ry = (int16_t)y2;
    drawsprite();
    drawcross();
}

} // namespace ed

#include "memcap.h"

namespace ed {

// Runs fn with the heap used up to its last small block under a cap on the
// address space, so that every allocation fails, and returns its answer.
[[maybe_unused]] inline int starved(int (*fn)())
{
    if (capmemory() != 0) return 3;
    void *list = nullptr;
    for (size_t size = 1 << 20; size >= sizeof(void *);) {
        void *p = malloc(size);
        if (!p) {
            size /= 2;
            continue;
        }
        *(void **)p = list;
        list = p;
    }
    if (qallocblock(1, 1)) return 4;
    return fn();
}

} // namespace ed

#if defined(__SANITIZE_ADDRESS__)
#define EXPECT_STARVED(fn) GTEST_SKIP() << "the address-space cap does not work with AddressSanitizer"
#else
#define EXPECT_STARVED(fn) EXPECT_EXIT(_exit(ed::starved(fn)), ::testing::ExitedWithCode(0), "")
#endif
