// The seed fill: the region filled is exactly the 4-connected region of the
// seed's colour inside the clipping rectangle.
#include "qmx5.h"
#include "platform.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "memcap.h"

namespace {

// The region by breadth-first search, as a mask.
std::vector<char> reference_region(const unsigned char *px, int w, int h, int x, int y, int x1, int y1, int x2, int y2)
{
    std::vector<char> in((size_t)w * h, 0);
    unsigned char old = px[y * w + x];
    std::vector<int> todo = {y * w + x};
    in[y * w + x] = 1;
    for (size_t k = 0; k < todo.size(); k++) {
        int cx = todo[k] % w, cy = todo[k] / w;
        int nb[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (auto &n : nb) {
            if (n[0] < x1 || n[0] > x2 || n[1] < y1 || n[1] > y2) continue;
            int i = n[1] * w + n[0];
            if (!in[i] && px[i] == old) {
                in[i] = 1;
                todo.push_back(i);
            }
        }
    }
    return in;
}

struct Fill : Display {};

// Random pictures of few colours make many small regions with every kind of
// turn; seeds and clips are random too.
TEST_F(Fill, MatchesTheRegionOnRandomPictures)
{
    struct { int w, h, colours, density; } kinds[] = {{61, 47, 2, 40}, {200, 150, 2, 45}, {97, 89, 3, 30}, {33, 200, 2, 55}};
    srand(7);
    for (auto k : kinds) {
        block b = qallocblock(k.w, k.h);
        for (int trial = 0; trial < 25; trial++) {
            for (int i = 0; i < k.w * k.h; i++) b[4 + i] = (unsigned char)(rand() % 100 < k.density ? 1 + rand() % (k.colours - 1) : 0);
            qsetscreen(b);
            int x1 = rand() % (k.w / 3), y1 = rand() % (k.h / 3);
            int x2 = k.w - 1 - rand() % (k.w / 3), y2 = k.h - 1 - rand() % (k.h / 3);
            if (trial % 5 == 0) x1 = y1 = 0, x2 = k.w - 1, y2 = k.h - 1;
            qclip(x1, y1, x2, y2);
            int sx = x1 + rand() % (x2 - x1 + 1), sy = y1 + rand() % (y2 - y1 + 1);
            std::vector<unsigned char> before(b + 4, b + 4 + k.w * k.h);
            std::vector<char> in = reference_region(before.data(), k.w, k.h, sx, sy, x1, y1, x2, y2);
            qsetcolor(9);
            qregionfill(sx, sy);
            for (int i = 0; i < k.w * k.h; i++)
                ASSERT_EQ(b[4 + i], in[i] ? 9 : before[i]) << k.w << "x" << k.h << " trial " << trial << " at " << i % k.w << "," << i / k.w;
        }
        qnormscreen();
        qfreeblock(b);
    }
}

TEST_F(Fill, OutlineInteriorOnly)
{
    qsetcolor(5);
    qrectangle(10, 10, 60, 40);
    qsetcolor(5);
    qregionfill(30, 20);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++) {
            bool on = x >= 10 && x <= 60 && y >= 10 && y <= 40;
            ASSERT_EQ(qgetpixel(x, y), on ? 5 : 0) << x << "," << y;
        }
    qsetcolor(6);
    qregionfill(30, 20); // the interior and the outline are one region now
    EXPECT_EQ(qgetpixel(10, 10), 6);
    EXPECT_EQ(qgetpixel(9, 10), 0);
}

TEST_F(Fill, NothingForASeedOfTheFillColourOrOutsideTheClip)
{
    for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i % 3);
    std::vector<unsigned char> before(plat_vram(), plat_vram() + 64000);
    qsetcolor(qgetpixel(50, 50));
    qregionfill(50, 50);
    qsetcolor(7);
    qclip(100, 100, 200, 150);
    qregionfill(99, 120);
    qregionfill(150, 151);
    qregionfill(-1, -1);
    EXPECT_EQ(memcmp(before.data(), plat_vram(), 64000), 0);
}

TEST_F(Fill, StopsAtTheClipEdge)
{
    qclip(0, 0, 99, 79);
    qsetcolor(4);
    qregionfill(10, 10);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++) ASSERT_EQ(qgetpixel(x, y), x < 100 && y < 80 ? 4 : 0) << x << "," << y;
}

// A one-pixel-wide serpentine on a block much larger than the screen: one
// region of millions of pixels, with a turn at every other column.
TEST_F(Fill, SerpentineMazeOnALargeBlock)
{
    const int w = 2001, h = 1500;
    block b = qallocblock(w, h);
    ASSERT_NE(b, nullptr);
    unsigned char *px = b + 4;
    memset(px, 1, (size_t)w * h); // walls
    for (int x = 0; x < w; x += 2) {
        for (int y = 0; y < h; y++) px[(size_t)y * w + x] = 0;
        if (x + 2 < w) px[(size_t)(x / 2 % 2 ? 0 : h - 1) * w + x + 1] = 0; // the turn
    }
    qsetscreen(b);
    qsetcolor(3);
    qregionfill(0, 0);
    long filled = 0, open = 0;
    for (size_t i = 0; i < (size_t)w * h; i++) {
        filled += px[i] == 3;
        open += px[i] == 0;
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(filled, (long)(w / 2 + 1) * h + w / 2);
    EXPECT_EQ(px[(size_t)(h - 1) * w + w - 1], 3);
    qnormscreen();
    qfreeblock(b);
}

// With the address space capped a little above what the process uses, the
// span stack cannot grow as this picture needs (some 16 MB): the fill stops,
// having filled only pixels of the region, and the program goes on.  (Not
// under AddressSanitizer, whose shadow memory does not fit under such a cap.)
bool lattice_wall(int x, int y) { return (x % 4 == 1 && y % 4 != 0) || (y % 4 == 2 && x % 4 == 3); }

[[maybe_unused]] int fill_under_a_memory_cap()
{
    const int w = 4000, h = 4000; // every open pixel of the lattice is one region
    block b = qallocblock(w, h);
    unsigned char *px = b + 4;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) px[y * w + x] = lattice_wall(x, y);
    if (capmemory() != 0) return 3;
    qsetscreen(b);
    qsetcolor(5);
    qregionfill(0, 0);
    long filled = 0, open = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int v = px[y * w + x];
            if (lattice_wall(x, y) ? v != 1 : v != 0 && v != 5) return 1;
            filled += v == 5;
            open += !lattice_wall(x, y);
        }
    return filled > 0 && filled < open ? 0 : 2;
}

TEST_F(Fill, StopsCleanlyWhenMemoryRunsOut)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address-space cap does not work with AddressSanitizer";
#else
    EXPECT_EXIT(_exit(fill_under_a_memory_cap()), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
