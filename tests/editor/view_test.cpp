// The editing view: magnification, the grid and preview as faithful copies
// of the work buffer, plotbig's modes and bounds, scrolling, the pen and the
// main loop.
#include "edtest.h"

namespace {

using namespace ed;

struct View : Editor {};

// Fills the buffer with a pattern without zeros and shows it everywhere.
void patternbuffer()
{
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)(1 + (x * 7 + y * 3) % 250);
    drawsprite();
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            qsetcolor(spr[x][y]);
            qputpixel(236 + x, 2 + y);
        }
}

// Counts the pixels of the grid area (1..130) and of the preview that
// differ from what the buffer, the window and mag say they must be.
int viewerrors()
{
    int bad = 0;
    for (int Y = 1; Y <= 130; Y++)
        for (int X = 1; X <= 130; X++) {
            int want = 0;
            if (X >= 2 && X <= max + 1 && Y >= 2 && Y <= may + 1)
                want = spr[sx - 1 + (X - 2) / mag][sy - 1 + (Y - 2) / mag];
            else if (((X == 1 || X == max + 2) && Y <= may + 2) || ((Y == 1 || Y == may + 2) && X <= max + 2))
                want = 1;
            bad += pixel(X, Y) != want;
        }
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) bad += pixel(236 + x, 2 + y) != spr[x][y];
    return bad;
}

TEST_F(View, MagnificationFollowsTheLongerSideOfTheWindow)
{
    struct {
        int sx, sy, rx, ry, mag, max, may;
    } cases[] = {
        {1, 1, 64, 64, 2, 128, 128}, {1, 1, 20, 10, 6, 120, 60}, {7, 9, 7, 9, 128, 128, 128},
        {1, 1, 43, 1, 2, 86, 2},     {3, 3, 44, 44, 3, 126, 126}, {1, 1, 33, 2, 3, 99, 6},
    };
    for (auto &c : cases) {
        sx = (int16_t)c.sx, sy = (int16_t)c.sy, rx = (int16_t)c.rx, ry = (int16_t)c.ry;
        patternbuffer();
        EXPECT_EQ(mag, c.mag) << c.rx - c.sx + 1 << "x" << c.ry - c.sy + 1;
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(may, c.may);
        EXPECT_EQ(viewerrors(), 0) << c.rx - c.sx + 1 << "x" << c.ry - c.sy + 1;
    }
}

TEST_F(View, PlotbigPaintsOnlyCellsOfTheWindowInTheModesColour)
{
    sx = 11, sy = 21, rx = 30, ry = 30; // 20 x 10, mag 6
    patternbuffer();
    unsigned char before[64][64];
    memcpy(before, spr, sizeof spr);
    drawc = 200;
    // outside the window: nothing at all
    for (auto xy : {std::pair<int, int>{20, 0}, {0, -1}, {-1, 0}, {0, 10}}) plotbig(xy.first, xy.second, 3);
    EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
    EXPECT_EQ(viewerrors(), 0);

    plotbig(19, 9, 1); // shown, not stored
    EXPECT_EQ(pixel(19 * 6 + 2, 9 * 6 + 2), 200);
    EXPECT_EQ(pixel(19 * 6 + 7, 9 * 6 + 7), 200);
    EXPECT_EQ(pixel(30 + 235, 30 + 1), 200);
    EXPECT_EQ(spr[29][29], before[29][29]);
    plotbig(19, 9, 0); // restored from the buffer
    EXPECT_EQ(viewerrors(), 0);
    plotbig(0, 0, 3); // painted and stored
    EXPECT_EQ(spr[10][20], 200);
    EXPECT_EQ(viewerrors(), 0);
    qsetcolor(77); // any other mode keeps the caller's colour
    plotbig(1, 0, 2);
    EXPECT_EQ(pixel(6 + 2, 2), 77);
    EXPECT_EQ(spr[11][20], before[11][20]);
}

TEST_F(View, ScrollingWrapsTheWholeBufferAndKeepsTheScreenTrue)
{
    struct {
        int sx, sy, rx, ry;
    } windows[] = {{1, 1, 64, 64}, {5, 5, 14, 14}, {1, 1, 64, 1}, {1, 1, 1, 64}, {9, 9, 9, 9}, {30, 40, 49, 49}};
    for (auto &w : windows) {
        sx = (int16_t)w.sx, sy = (int16_t)w.sy, rx = (int16_t)w.rx, ry = (int16_t)w.ry;
        patternbuffer();
        for (int d = 1; d <= 4; d++) {
            unsigned char before[64][64];
            memcpy(before, spr, sizeof spr);
            scrolls(d);
            int dx = d == 3 ? 1 : d == 4 ? -1 : 0, dy = d == 1 ? 1 : d == 2 ? -1 : 0;
            int moved = 0;
            for (int x = 0; x < 64; x++)
                for (int y = 0; y < 64; y++) moved += spr[x][y] != before[(x + dx + 64) % 64][(y + dy + 64) % 64];
            EXPECT_EQ(moved, 0) << "direction " << d;
            EXPECT_EQ(viewerrors(), 0) << "direction " << d << " window " << w.rx - w.sx + 1 << "x" << w.ry - w.sy + 1;
        }
    }
    sx = 5, sy = 5, rx = 14, ry = 14;
    patternbuffer();
    unsigned char start[64][64];
    memcpy(start, spr, sizeof spr);
    for (int i = 0; i < 64; i++) scrolls(3);
    EXPECT_EQ(memcmp(start, spr, sizeof spr), 0);
    EXPECT_EQ(viewerrors(), 0);
}

TEST_F(View, PenPaintsTheSampledCellsInTheColourOfItsButton)
{
    col = 5;
    col2 = 9;
    // left: cells (2, 3) and (10, 3), not joined; then off the left edge
    play({{5, 'm', 2 + 20 + 1, 2 + 6}, {10, 'm', 0, 2 + 6}, {15, 'b', 0, 0}});
    press(2 + 4, 2 + 6, 1);
    EXPECT_EQ(spr[2][3], 5);
    EXPECT_EQ(spr[10][3], 5);
    EXPECT_EQ(spr[5][3], 0);
    EXPECT_EQ(spr[0][3], 5); // clamped to the window's first column
    EXPECT_EQ(pixel(2 + 20, 2 + 6), 5);
    EXPECT_EQ(pixel(236 + 10, 2 + 3), 5);
    // right: col2; both buttons: the colour of the previous press
    play({{5, 'b', 0, 0}});
    press(2 + 40, 2 + 40, 2);
    EXPECT_EQ(spr[20][20], 9);
    play({{5, 'b', 0, 0}});
    press(2 + 60, 2 + 40, 3);
    EXPECT_EQ(spr[30][20], 9);
    // the pen stops when the buttons change
    play({{5, 'b', 3, 0}, {10, 'm', 2 + 80, 2 + 40}, {15, 'b', 0, 0}});
    press(2 + 70, 2 + 40, 1);
    EXPECT_EQ(spr[35][20], 5);
    EXPECT_EQ(spr[40][20], 0);
}

TEST_F(View, PaletteHoverLeavesTheSwatchAsItWas)
{
    std::vector<uint8_t> before(plat_vram(), plat_vram() + 64000);
    px = 50, py = 150; // colour 16 + (50-2)/3 + 4*32
    uint64_t t = hl_now();
    highlight_color();
    EXPECT_GE(hl_now() - t, 28u); // three retraces
    EXPECT_EQ(memcmp(before.data(), plat_vram(), 64000), 0);
}

TEST_F(View, MainLoopIgnoresKeysAndEndsOnConfirmedQuit)
{
    sprites[3] = pattern(4, 4, 1);
    spr[1][1] = 7;
    drawsprite();
    std::vector<ev> evs = {{5, 'k', 'a', 0}, {6, 'k', 0x4B00, 0}};
    // quit button: bank 0, column 4, row 4; then OK in the question box
    evs = evs + click(20, 134 + 60 + 5, 4 + 80 + 8) + click(400, 100, 104);
    play(evs);
    mainloop();
    EXPECT_EQ(tool, 28);
    EXPECT_EQ(sprites[3], nullptr);
    EXPECT_EQ(spr[1][1], 7);
    EXPECT_EQ(spr[0][0], 0);
}

} // namespace
