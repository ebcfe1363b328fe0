// Scan-converted and textured polygons: crossing rows, span drawing, the
// fixed-point texture walk, and the limits of the work buffers.
#include "qmx5.h"
#include "platform.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::vector<int> crossings(const scanpoly &p, int row)
{
    if (!p.xlists[row]) return {};
    return std::vector<int>(p.xlists[row], p.xlists[row] + p.xbytes[row] / 2);
}

std::vector<std::tuple<int, int, int>> spans;
void record_span(int right, int left, int row) { spans.emplace_back(right, left, row); }

struct Poly : Display {
    void SetUp() override
    {
        Display::SetUp();
        qinitpoly(200);
        spans.clear();
    }
    void TearDown() override
    {
        qnormscreen();
        qinitpoly(200);
    }
};

TEST_F(Poly, TriangleRowsAndCrossings)
{
    polypoint tri[] = {{0, 0, 0, 0}, {10, 0, 0, 0}, {0, 10, 0, 0}};
    scanpoly p;
    qscan_convertpoly(tri, 3, &p);
    EXPECT_TRUE(crossings(p, 0).empty()); // the top edge is horizontal
    for (int r = 1; r <= 10; r++) EXPECT_EQ(crossings(p, r), (std::vector<int>{0, 10 - r})) << r;
    EXPECT_TRUE(crossings(p, 11).empty());
    qdraw_scanpoly(5, 7, &p, record_span);
    ASSERT_EQ(spans.size(), 10u);
    for (int r = 1; r <= 10; r++) EXPECT_EQ(spans[r - 1], std::make_tuple(15 - r, 5, 7 + r));
    qfree_scanpoly(&p);
    EXPECT_EQ(p.xlists, nullptr);
}

// A vertex where one edge ends and the next starts counts once on its row;
// a vertex that is a local peak counts for both edges.
TEST_F(Poly, SharedVerticesAndFractionalSteps)
{
    polypoint quad[] = {{20, 10, 0, 0}, {30, 15, 0, 0}, {22, 20, 0, 0}, {10, 15, 0, 0}};
    scanpoly p;
    qscan_convertpoly(quad, 4, &p);
    // edge (20,10)-(30,15): step 512, rows 11..15 at 22,24,26,28,30
    // edge (30,15)-(22,20): step -409, rows 16..20 from 30*256-409
    // edge (10,15)-(22,20): step 614, rows 16..20
    // edge (20,10)-(10,15): step -512, rows 11..15 at 18,16,14,12,10
    int right[] = {22, 24, 26, 28, 30, 28, 26, 25, 23, 22};
    int left[] = {18, 16, 14, 12, 10, 12, 14, 17, 19, 21};
    for (int r = 11; r <= 20; r++) EXPECT_EQ(crossings(p, r), (std::vector<int>{left[r - 11], right[r - 11]})) << r;
    EXPECT_TRUE(crossings(p, 10).empty());
    qfree_scanpoly(&p);

    polypoint vee[] = {{0, 0, 0, 0}, {5, 8, 0, 0}, {10, 0, 0, 0}, {5, 4, 0, 0}};
    qscan_convertpoly(vee, 4, &p);
    EXPECT_EQ(crossings(p, 8).size(), 2u); // the bottom vertex ends two edges
    EXPECT_EQ(crossings(p, 4).size(), 4u);
    EXPECT_EQ(crossings(p, 5).size(), 2u);
    qfree_scanpoly(&p);
}

TEST_F(Poly, OnlyTheDestinationsRowsAreDrawn)
{
    polypoint big[] = {{100, -60, 0, 0}, {250, 100, 0, 0}, {100, 260, 0, 0}, {-30, 100, 0, 0}};
    scanpoly p;
    qscan_convertpoly(big, 4, &p);
    qsetcolor(8);
    qdraw_scanpoly(0, 0, &p, nullptr);
    for (int y = 0; y < 200; y++) {
        std::vector<int> c = crossings(p, y);
        ASSERT_EQ(c.size(), 2u) << y;
        for (int x = 0; x < 320; x++) ASSERT_EQ(qgetpixel(x, y), x >= c[0] && x <= c[1] ? 8 : 0) << x << "," << y;
    }
    // moved down by 150: only the first 50 rows land on the display
    qcls(0);
    qdraw_scanpoly(0, 150, &p, record_span);
    ASSERT_EQ(spans.size(), 50u);
    EXPECT_EQ(std::get<2>(spans.front()), 150);
    EXPECT_EQ(std::get<2>(spans.back()), 199);
    qfree_scanpoly(&p);
}

// Buffers for fewer rows than the destination has: the rows beyond them are
// neither converted nor drawn, and nothing is written past the buffers.
TEST_F(Poly, RowsBeyondTheBuffersAreRefused)
{
    qinitpoly(120);
    polypoint tall[] = {{10, 0, 0, 0}, {60, 0, 0, 0}, {60, 199, 0, 0}, {10, 199, 0, 0}};
    scanpoly p;
    qscan_convertpoly(tall, 4, &p);
    qsetcolor(3);
    qinitpoly(50); // the converted polygon keeps its own rows
    qdraw_scanpoly(0, 0, &p, nullptr);
    qfree_scanpoly(&p);
    for (int y = 0; y < 200; y++) ASSERT_EQ(qgetpixel(30, y), y >= 1 && y < 120 ? 3 : 0) << y;

    block tex = qallocblock(64, 256);
    memset(tex + 4, 9, 64 * 256);
    polypoint tq[] = {{100, 0, 0, 0}, {150, 0, 50, 0}, {150, 199, 50, 199}, {100, 199, 0, 199}};
    qtexturedpoly(tq, 4, 0, 0, tex, 0);
    for (int y = 0; y < 200; y++) ASSERT_EQ(qgetpixel(120, y), y >= 1 && y < 50 ? 9 : 0) << y;
    qdeinitpoly();
    qcls(0);
    qtexturedpoly(tq, 4, 0, 0, tex, 0);
    qscan_convertpoly(tall, 4, &p);
    qdraw_scanpoly(0, 0, &p, nullptr);
    qfree_scanpoly(&p);
    for (int i = 0; i < 64000; i++) ASSERT_EQ(plat_vram()[i], 0);
    qfreeblock(tex);
}

block numbered_texture(int w, int h)
{
    block t = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) t[4 + i] = (unsigned char)(i % 250 + 1);
    return t;
}

// A square mapped onto itself: each edge's first row is the one below its
// top end, where the texture walk starts at the top vertex's row.
TEST_F(Poly, TexturedSquareOntoItself)
{
    block t = numbered_texture(10, 10);
    polypoint sq[] = {{0, 0, 0, 0}, {9, 0, 9, 0}, {9, 9, 9, 9}, {0, 9, 0, 9}};
    qtexturedpoly(sq, 4, 20, 30, t, 0);
    for (int y = 28; y < 42; y++)
        for (int x = 18; x < 32; x++) {
            int want = 0;
            if (x >= 20 && x <= 29 && y >= 31 && y <= 39) want = t[4 + (y - 31) * 10 + (x - 20)];
            ASSERT_EQ(qgetpixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(qmxtexture, t);
    qfreeblock(t);
}

TEST_F(Poly, TransparentTextureAndPositionsOutsideIt)
{
    for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i % 5 + 100);
    std::vector<unsigned char> before(plat_vram(), plat_vram() + 64000);
    block zero = qallocblock(16, 16);
    polypoint sq[] = {{0, 0, 0, 0}, {15, 0, 15, 0}, {15, 15, 15, 15}, {0, 15, 0, 15}};
    qtexturedpoly(sq, 4, 40, 40, zero, 1);
    EXPECT_EQ(memcmp(before.data(), plat_vram(), 64000), 0);
    qtexturedpoly(sq, 4, 40, 40, zero, 0);
    EXPECT_EQ(qgetpixel(45, 45), 0);

    // source corners far outside a 4 x 4 texture: the walk steps 15 texture
    // pixels per pixel and per row, and meets the texture only at (0, 0)
    block t = numbered_texture(4, 4);
    polypoint wild[] = {{0, 0, -300, -300}, {40, 0, 300, -300}, {40, 40, 300, 300}, {0, 40, -300, 300}};
    memcpy(plat_vram(), before.data(), 64000);
    qtexturedpoly(wild, 4, 100, 100, t, 0);
    int changed = 0;
    for (int i = 0; i < 64000; i++) changed += plat_vram()[i] != before[i];
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(qgetpixel(120, 121), t[4]);
    qfreeblock(zero);
    qfreeblock(t);
}

// The span walk: whole steps plus an 8-bit fraction, the fraction starting
// again from 0 at a left clip.
TEST_F(Poly, TextureLineStepsAndLeftClip)
{
    block t = qallocblock(8, 1);
    for (int i = 0; i < 8; i++) t[4 + i] = (unsigned char)(100 + i);
    qmxtexture = t;
    qtextline(10, 0, 5, 5, 0, 0, 0, 0); // ends given right to left
    int whole[] = {100, 100, 101, 101, 102, 102, 103, 103, 104, 104, 105};
    for (int x = 0; x <= 10; x++) EXPECT_EQ(qgetpixel(x, 5), whole[x]) << x;
    qclip(3, 0, 8, 199);
    qtextline(0, 10, 6, 0, 0, 5, 0, 0);
    int clipped[] = {0, 0, 0, 101, 101, 102, 102, 103, 103, 0, 0};
    for (int x = 0; x <= 10; x++) EXPECT_EQ(qgetpixel(x, 6), clipped[x]) << x;
    qtextline(0, 10, 200, 0, 0, 5, 0, 0); // below the destination: nothing
    qtextline(0, 10, -1, 0, 0, 5, 0, 0);
    qfreeblock(t);
}

// Backward and diagonal walks: a negative step moves by its truncated whole
// part and carries its fraction in its own direction, on both axes.
TEST_F(Poly, TextureLineWalksBackwardAndAcrossRows)
{
    block t = qallocblock(9, 9);
    for (int i = 0; i < 81; i++) t[4 + i] = (unsigned char)(i + 1);
    qmxtexture = t;
    struct Case {
        int sx1, sy1, sx2, sy2;
        std::vector<std::pair<int, int>> at; // texture pixel of x = 0, 1, ...
    } cases[] = {
        {4, 0, 0, 0, {{4, 0}, {4, 0}, {3, 0}, {3, 0}, {2, 0}, {2, 0}, {1, 0}, {1, 0}, {0, 0}}},
        {0, 4, 8, 0, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 0}}},
        {0, 8, 3, 0, {{0, 8}, {0, 7}, {0, 6}, {1, 5}, {1, 4}, {1, 3}, {2, 2}, {2, 1}, {3, 0}}},
        {0, 0, 4, 8, {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}}},
    };
    for (auto &c : cases) {
        qcls(0);
        const int x2 = (int)c.at.size() - 1;
        qtextline(0, x2, 5, c.sx1, c.sy1, c.sx2, c.sy2, 0);
        for (int x = 0; x <= x2; x++)
            EXPECT_EQ(qgetpixel(x, 5), 1 + c.at[x].first + 9 * c.at[x].second) << c.sx1 << "," << c.sy1 << " to " << c.sx2 << "," << c.sy2 << " x " << x;
        EXPECT_EQ(qgetpixel(x2 + 1, 5), 0);
    }
    qfreeblock(t);
}

} // namespace
