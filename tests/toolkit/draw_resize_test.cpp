// Scaled puts (whole blocks and single columns) and the nearest-colour remap.
#include "qmx5.h"
#include "platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Values cycle through 1..251 and are never 0, so transparent mode draws every pixel of this
// block.
block pattern_block(int w, int h)
{
    block b = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) b[4 + i] = (unsigned char)(i * 37 % 251 + 1);
    return b;
}

// Pixels are row-major and start 4 bytes into the block. The row length comes from the block
// itself.
int src_px(block b, int x, int y) { return b[4 + y * qgetblockwidth(b) + x]; }

// The source pixel that destination offset k shows: k steps of the 16.16
// step, the whole part taken.
int stepped(int k, int source, int dest)
{
    // For example, with source 6 and dest 12 the step is 393216/12 = 32768. Then k=3 gives
    // 98304>>16 = 1, so each source row shows twice.
    uint64_t step = ((uint64_t)source << 16) / (uint64_t)dest;
    return (int)((k * step) >> 16);
}

struct Resize : ::testing::Test {
    block dest = nullptr;
    void SetUp() override
    {
        vga256();
        // The destination block is larger than the screen, so sizes and clips reach beyond
        // 320x200. Background 250 marks untouched pixels.
        dest = qallocblock(1400, 900);
        qsetscreen(dest);
        qcls(250);
    }
    void TearDown() override
    {
        qnormscreen();
        qfreeblock(dest);
    }
    int px(int x, int y) { return dest[4 + (size_t)y * 1400 + x]; }
};

TEST_F(Resize, EnlargingRepeatsAndShrinkingDrops)
{
    block b = pattern_block(10, 10);
    // Corners are inclusive. 100..119 is 20 pixels, which doubles the 10x10 source. 200..204 is 5
    // pixels, which takes every other source pixel.
    qresize(100, 100, 119, 119, b, 0);
    qresize(200, 100, 204, 104, b, 0);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) ASSERT_EQ(px(100 + x, 100 + y), src_px(b, x / 2, y / 2)) << x << "," << y;
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++) ASSERT_EQ(px(200 + x, 100 + y), src_px(b, 2 * x, 2 * y)) << x << "," << y;
    // The pixels just past the right and bottom corners stay at background.
    EXPECT_EQ(px(120, 100), 250);
    EXPECT_EQ(px(100, 120), 250);
    EXPECT_EQ(px(205, 100), 250);
    qfreeblock(b);
}

TEST_F(Resize, EveryPixelFollowsTheFixedPointStep)
{
    // The sizes cover enlarging, shrinking, unequal axes, a 1x1 source, a 1x1 destination and a
    // near-full 1399x899 destination.
    struct { int sw, sh, dw, dh; } sizes[] = {
        {320, 200, 1280, 800}, {320, 200, 80, 50}, {7, 3, 3, 7}, {3, 7, 100, 13}, {1, 1, 9, 4},
        {64, 64, 63, 65}, {13, 17, 1, 1}, {200, 3, 1399, 899},
    };
    for (auto s : sizes) {
        qcls(250);
        block b = pattern_block(s.sw, s.sh);
        qresize(0, 0, s.dw - 1, s.dh - 1, b, 0);
        for (int y = 0; y < s.dh; y++)
            for (int x = 0; x < s.dw; x++)
                ASSERT_EQ(px(x, y), src_px(b, stepped(x, s.sw, s.dw), stepped(y, s.sh, s.dh)))
                    << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh << " at " << x << "," << y;
        // The column just past the destination's right edge stays at background.
        EXPECT_EQ(px(s.dw, 0), 250);
        qfreeblock(b);
    }
}

// Clipping trims and never moves: a clipped resize is the unclipped one
// with the pixels outside the clip left alone.
TEST_F(Resize, ClipsOnAllFourSides)
{
    block b = pattern_block(37, 23);
    struct { int x1, y1, x2, y2; } rects[] = {{-5, -7, 95, 60}, {30, 40, 50, 50}, {-400, 10, 200, 20}, {10, -300, 20, 600}, {40, 30, 40, 30}};
    struct { int tx, ty, bx, by; } clips[] = {{20, 15, 60, 45}, {0, 0, 1399, 899}, {40, 30, 40, 30}, {41, 0, 45, 899}};
    // pattern_block has no zero pixels, so mode 1 must give the same picture as mode 0.
    for (int mode : {0, 1})
        for (auto r : rects)
            for (auto c : clips) {
                qcls(250);
                qresize(r.x1, r.y1, r.x2, r.y2, b, mode);
                // The unclipped result is grabbed whole as the reference before the destination is
                // cleared and drawn again with the clip.
                block ref = qnewblock(0, 0, 1399, 899);
                qcls(250);
                qclip(c.tx, c.ty, c.bx, c.by);
                qresize(r.x1, r.y1, r.x2, r.y2, b, mode);
                // The clip goes back to the whole destination so that the next reference draw is
                // unclipped.
                qclip(0, 0, 1399, 899);
                for (int y = 0; y < 900; y++)
                    for (int x = 0; x < 1400; x++) {
                        bool inside = x >= c.tx && x <= c.bx && y >= c.ty && y <= c.by;
                        ASSERT_EQ(px(x, y), inside ? ref[4 + (size_t)y * 1400 + x] : 250)
                            << "rect " << r.x1 << "," << r.y1 << " clip " << c.tx << "," << c.ty << " at " << x << "," << y;
                    }
                qfreeblock(ref);
            }
    qfreeblock(b);
}

TEST_F(Resize, OneColumnAtTheLeftEdgeOfTheClip)
{
    block b = pattern_block(10, 10);
    qclip(50, 0, 100, 100);
    // A one-column target sits on the clip's left edge. The step 10<<16/1 keeps source column 0,
    // and 10 rows spread over 20 repeat each row twice.
    qresize(50, 10, 50, 29, b, 0);
    for (int y = 0; y < 20; y++) EXPECT_EQ(px(50, 10 + y), src_px(b, 0, y / 2)) << y;
    EXPECT_EQ(px(51, 10), 250);
    qfreeblock(b);
}

TEST_F(Resize, TransparentModeSkipsColourZero)
{
    block zero = qallocblock(8, 8);
    // The test expects a fresh block drawn in transparent mode to change nothing.
    qresize(5, 5, 40, 40, zero, 1);
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 50; x++) ASSERT_EQ(px(x, y), 250);
    block b = pattern_block(4, 4);
    // Byte 5 of a 4-wide block is (1, 1). Enlarged twice, it covers destination pixels (2..3,
    // 2..3), which keep 250 in mode 1.
    b[4 + 5] = 0; // (1, 1)
    qresize(0, 0, 7, 7, b, 1);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) EXPECT_EQ(px(x, y), x / 2 == 1 && y / 2 == 1 ? 250 : src_px(b, x / 2, y / 2));
    qresize(0, 0, 7, 7, b, 0);
    EXPECT_EQ(px(2, 2), 0);
    qfreeblock(zero);
    qfreeblock(b);
}

TEST_F(Resize, ColumnUprightAndUpsideDown)
{
    block b = pattern_block(5, 6);
    // Both calls draw 12 pixels from 6 source rows. Given reversed ends, the second call draws the
    // column upside down, from y=31 up to y=20.
    qresize_column(10, 20, 31, b, 3, 0);
    qresize_column(11, 31, 20, b, 3, 0);
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(px(10, 20 + i), src_px(b, 3, stepped(i, 6, 12))) << i;
        EXPECT_EQ(px(11, 31 - i), src_px(b, 3, stepped(i, 6, 12))) << i;
    }
    EXPECT_EQ(px(10, 32), 250);
    EXPECT_EQ(px(11, 19), 250);
    // clipped at the top and the bottom
    qclip(0, 24, 1399, 27);
    qresize_column(12, 20, 31, b, 1, 0);
    qresize_column(13, 31, 20, b, 1, 0);
    for (int y = 18; y < 34; y++) {
        bool in = y >= 24 && y <= 27;
        EXPECT_EQ(px(12, y), in ? src_px(b, 1, stepped(y - 20, 6, 12)) : 250) << y;
        EXPECT_EQ(px(13, y), in ? src_px(b, 1, stepped(31 - y, 6, 12)) : 250) << y;
    }
    // outside the clip or the image: nothing
    qresize_column(1500, 20, 31, b, 1, 0);
    qresize_column(14, 20, 31, b, 5, 0);
    qresize_column(14, 20, 31, b, -1, 0);
    EXPECT_EQ(px(14, 25), 250);
    qfreeblock(b);
}

//----------------------------------------------------------------------------

std::vector<unsigned char> random_palette(unsigned seed)
{
    std::vector<unsigned char> p(768);
    // Seeding makes each palette repeatable, and components stay in 0..63.
    srand(seed);
    for (auto &c : p) c = (unsigned char)(rand() % 64);
    return p;
}

// The nearest entry by brute force.
int nearest(const unsigned char *from, const std::vector<unsigned char> &to)
{
    // The distance is the sum of absolute component differences, at most 189. The strict < keeps
    // the lowest index among equal distances, and 1000 lies above any real distance.
    int best = 0, bestd = 1000;
    for (int j = 0; j < 256; j++) {
        int d = abs(from[0] - to[3 * j]) + abs(from[1] - to[3 * j + 1]) + abs(from[2] - to[3 * j + 2]);
        if (d < bestd) bestd = d, best = j;
    }
    return best;
}

struct Remap : ::testing::Test {
    // The 256 pixels hold 0..255, one of each, so one remap shows the whole index map.
    block all = nullptr; // one pixel of every value
    void SetUp() override
    {
        vga256();
        qnormscreen();
        all = qallocblock(16, 16);
        for (int i = 0; i < 256; i++) all[4 + i] = (unsigned char)i;
    }
    void TearDown() override { qfreeblock(all); }
};

TEST_F(Remap, NearestColourWithTheLowestIndexOnTies)
{
    std::vector<unsigned char> from = random_palette(1), to = random_palette(2);
    std::vector<unsigned char> from0 = from, to0 = to;
    qremap(from.data(), all, to.data());
    for (int i = 0; i < 256; i++) ASSERT_EQ(all[4 + i], nearest(&from[3 * i], to)) << i;
    EXPECT_EQ(from, from0);
    EXPECT_EQ(to, to0);
    // 37*7 = 259 pixels. Values wrap through the byte range, so i=256 gives 255 again.
    block odd = qallocblock(37, 7); // a size that is no multiple of any word
    for (int i = 0; i < 259; i++) odd[4 + i] = (unsigned char)(255 - i);
    qremap(from.data(), odd, to.data());
    for (int i = 0; i < 259; i++) ASSERT_EQ(odd[4 + i], nearest(&from[3 * (unsigned char)(255 - i)], to)) << i;
    qfreeblock(odd);

    // equally near on either side: the lower index wins, whichever side it is
    std::vector<unsigned char> grey(768, 0), t(768, 63);
    // Entry 200 is (10,10,10). Entries 3 (8,10,10) and 7 (12,10,10) are both at distance 2, and
    // every other entry is far off at 63.
    grey[3 * 200] = grey[3 * 200 + 1] = grey[3 * 200 + 2] = 10;
    t[3 * 3] = 8, t[3 * 3 + 1] = 10, t[3 * 3 + 2] = 10;
    t[3 * 7] = 12, t[3 * 7 + 1] = 10, t[3 * 7 + 2] = 10;
    for (int i = 0; i < 256; i++) all[4 + i] = (unsigned char)i;
    qremap(grey.data(), all, t.data());
    EXPECT_EQ(all[4 + 200], 3);
    // Swapping the red components of entries 3 and 7 moves the nearer side. The tie stays, and
    // index 3 still wins.
    std::swap(t[9], t[21]);
    all[4 + 200] = 200;
    qremap(grey.data(), all, t.data());
    EXPECT_EQ(all[4 + 200], 3);
}

TEST_F(Remap, SamePaletteKeepsDistinctColoursAndFoldsDuplicates)
{
    std::vector<unsigned char> p(768);
    // Red i%64 and green i/64 make all 256 entries distinct, so a palette remapped onto itself is
    // the identity.
    for (int i = 0; i < 256; i++) p[3 * i] = (unsigned char)(i % 64), p[3 * i + 1] = (unsigned char)(i / 64), p[3 * i + 2] = 5;
    qremap(p.data(), all, p.data());
    for (int i = 0; i < 256; i++) ASSERT_EQ(all[4 + i], i);
    // Entry 9 becomes a copy of entry 5. Both pixels 5 and 9 then map to the lower index, 5.
    memcpy(&p[3 * 9], &p[3 * 5], 3); // 9 is a copy of 5
    qremap(p.data(), all, p.data());
    EXPECT_EQ(all[4 + 9], 5);
    EXPECT_EQ(all[4 + 5], 5);
    EXPECT_EQ(all[4 + 10], 10);
}

TEST_F(Remap, NullImageIsTheWholeDestinationWhateverTheClip)
{
    std::vector<unsigned char> from = random_palette(3), to = random_palette(4), dac0(768), dac1(768);
    // i*31 is truncated to a byte, so the screen holds every value many times over.
    for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i * 31);
    qreadpalette(0, 255, dac0.data());
    qclip(10, 10, 20, 20);
    // A null image remaps the whole display despite the 10..20 clip. The DAC is left as it was.
    qremap(from.data(), nullptr, to.data());
    for (int i = 0; i < 64000; i++) ASSERT_EQ(plat_vram()[i], nearest(&from[3 * (unsigned char)(i * 31)], to)) << i;
    qreadpalette(0, 255, dac1.data());
    EXPECT_EQ(dac0, dac1);
}

} // namespace
