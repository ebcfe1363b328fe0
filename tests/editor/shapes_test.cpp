// The magnified primitives and the grid tools: which cells each shape
// takes, the rubber band that leaves no trace, drags in every direction,
// polygons, fill, colour replace, the spray and its options.
#include "tooltest.h"
#include "tools/lines.h"
#include "tools/shapes.h"
#include "tools/spray.h"

#include <cstdlib>

namespace {

using namespace ed;

struct Draw : ::testing::Test {
    void SetUp() override
    {
        fresh();
        if (!polygon_buffer_size) qinitpoly(200);
    }
    void TearDown() override { fresh(); }
};

// Cells given as rows: {y, x1, x2} is the run x1..x2 on row y, {y, x, x, x2}
// marks only the two cells x and x2 of the row.
cellset rows(std::initializer_list<std::vector<int>> list, int ox, int oy)
{
    cellset s;
    for (auto &r : list) {
        if (r.size() == 4) {
            s.insert({ox + r[1], oy + r[0]});
            s.insert({ox + r[3], oy + r[0]});
        } else {
            for (int x = r[1]; x <= r[2]; x++) s.insert({ox + x, oy + r[0]});
        }
    }
    return s;
}

TEST_F(Draw, PrimitivesTakeTheirCells)
{
    struct {
        const char *name;
        void (*draw)();
        cellset want;
    } cases[] = {
        {"line (0,0)-(4,1)", [] { bline(0, 0, 4, 1, 3); }, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"line (0,0)-(1,4)", [] { bline(0, 0, 1, 4, 3); }, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"line back (4,1)-(0,0)", [] { bline(4, 1, 0, 0, 3); }, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        {"line to itself", [] { bline(7, 9, 7, 9, 3); }, {{7, 9}}},
        {"diagonal", [] { bline(5, 5, 2, 2, 3); }, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"line from outside", [] { bline(-2, -1, 2, 1, 3); }, {{0, 0}, {1, 1}, {2, 1}}},
        {"run backwards", [] { bhline(5, 2, 3, 3); }, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"circle 3", [] { bellipse(10, 10, 3, 3, 3); },
         rows({{-3, -1, 1}, {3, -1, 1}, {-2, -2, 0, 2}, {2, -2, 0, 2}, {-1, -3, 0, 3}, {0, -3, 0, 3}, {1, -3, 0, 3}}, 10, 10)},
        {"filled circle 3", [] { bfill_ellipse(10, 10, 3, 3, 3); },
         rows({{-3, -1, 1}, {3, -1, 1}, {-2, -2, 2}, {2, -2, 2}, {-1, -3, 3}, {0, -3, 3}, {1, -3, 3}}, 10, 10)},
        {"ellipse 5 x 2", [] { bellipse(10, 10, 5, 2, 3); },
         rows({{-2, -3, 3}, {2, -3, 3}, {-1, -4, 0, 4}, {1, -4, 0, 4}, {0, -5, 0, 5}}, 10, 10)},
        {"circle 1: the eight neighbours", [] { bellipse(10, 10, 1, 1, 3); },
         rows({{-1, -1, 1}, {1, -1, 1}, {0, -1, 0, 1}}, 10, 10)},
        {"flat ellipse", [] { bellipse(10, 10, 4, 0, 3); }, {{6, 10}, {10, 10}, {14, 10}}},
        {"flat filled ellipse", [] { bfill_ellipse(10, 10, 4, 0, 3); }, {{6, 10}, {10, 10}, {14, 10}}},
        {"upright ellipse", [] { bellipse(10, 10, 0, 3, 3); }, rows({{-3, 0, 0}, {-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 10, 10)},
        {"upright filled ellipse", [] { bfill_ellipse(10, 10, 0, 2, 3); }, rows({{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 10, 10)},
        {"point ellipse", [] { bfill_ellipse(10, 10, 0, 0, 3); }, {{10, 10}}},
    };
    for (auto &c : cases) {
        memset(spr, 0, sizeof spr);
        shown();
        drawc = 9;
        c.draw();
        EXPECT_EQ(cellsof(9), c.want) << c.name;
        EXPECT_EQ(screenerrors(), 0) << c.name;
    }
}

// A band shown in mode 1 and drawn again in mode 0 leaves no trace, also
// where it is clipped by a window away from the buffer's corner.
TEST_F(Draw, ABandDrawnAndErasedLeavesScreenAndBufferAsTheyWere)
{
    patterned();
    setwindow(20, 30, 39, 41); // 20 x 12, mag 6
    erasecross(); // as the dispatcher does before a tool
    unsigned char before[64][64];
    memcpy(before, spr, sizeof spr);
    std::vector<unsigned char> screen(plat_vram(), plat_vram() + 64000);
    void (*shapes[])(int) = {[](int m) { bline(-3, 15, 25, -2, m); }, [](int m) { bhline(-5, 30, 11, m); },
                             [](int m) { bellipse(18, 2, 9, 14, m); }, [](int m) { bfill_ellipse(0, 11, 7, 3, m); }};
    drawc = 0;
    for (auto draw : shapes) {
        draw(1);
        EXPECT_NE(memcmp(screen.data(), plat_vram(), 64000), 0);
        draw(0);
        EXPECT_EQ(memcmp(screen.data(), plat_vram(), 64000), 0);
        EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
    }
}

// Near the window's edge a circle keeps exactly the cells of the unclipped
// circle that lie inside.
TEST_F(Draw, ShapesAreClippedCellByCell)
{
    drawc = 4;
    bellipse(30, 30, 6, 4, 3);
    cellset whole = cellsof(4);
    memset(spr, 0, sizeof spr);
    setwindow(29, 29, 40, 40); // window cell (0, 0) is buffer cell (28, 28)
    bellipse(2, 2, 6, 4, 3);
    cellset inside;
    for (auto c : whole)
        if (c.first >= 28 && c.second >= 28 && c.first < 40 && c.second < 40) inside.insert({c.first - 28, c.second - 28});
    EXPECT_EQ(cellsof(4), inside);
    int outside = 0;
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) outside += spr[x][y] && (x < 28 || y < 28 || x >= 40 || y >= 40);
    EXPECT_EQ(outside, 0);
}

//----------------------------------------------------------------------------
// Gestures
//----------------------------------------------------------------------------

// The cells a tool commits for a drag from window cell a to cell b.
cellset dragged(int t, void (*fn)(), std::pair<int, int> a, std::pair<int, int> b, int colour = 7)
{
    memset(spr, 0, sizeof spr);
    shown();
    tool = (int16_t)t;
    col = (uint8_t)colour;
    int x1 = cellx(a.first), y1 = cellx(a.second), x2 = cellx(b.first), y2 = cellx(b.second);
    gridpress(fn, x1, y1, 1, dragto(x1, y1, x2, y2));
    EXPECT_EQ(screenerrors(), 0) << "tool " << t;
    return cellsof(colour);
}

TEST_F(Draw, BoxesAndLinesDraggedEitherWayTakeTheSameCells)
{
    setwindow(1, 1, 30, 30); // mag 4
    struct {
        int tool;
        void (*fn)();
        size_t cells;
    } tools[] = {{1, doline, 10}, {2, dobox, 30}, {3, dobox, 70}};
    for (auto &t : tools) {
        cellset one = dragged(t.tool, t.fn, {3, 4}, {12, 10});
        EXPECT_EQ(one.size(), t.cells) << "tool " << t.tool;
        if (t.tool != 1) {
            EXPECT_EQ(dragged(t.tool, t.fn, {12, 4}, {3, 10}), one) << "tool " << t.tool;
            EXPECT_EQ(dragged(t.tool, t.fn, {3, 10}, {12, 4}), one) << "tool " << t.tool;
        }
        EXPECT_EQ(dragged(t.tool, t.fn, {12, 10}, {3, 4}), one) << "tool " << t.tool;
        // released on the anchor: that one cell
        EXPECT_EQ(dragged(t.tool, t.fn, {5, 5}, {5, 5}), cellset({{5, 5}})) << "tool " << t.tool;
    }
    // the last row and column of the window can be reached
    EXPECT_EQ(dragged(1, doline, {29, 0}, {29, 29}).size(), 30u);
}

TEST_F(Draw, CirclesAndEllipsesTakeTheirRadiiFromTheDrag)
{
    setwindow(1, 1, 30, 30); // mag 4
    struct {
        int tool;
        std::pair<int, int> end;
        cellset want;
    } cases[] = {
        {4, {13, 17}, {}}, // radius 3 from the horizontal distance only
        {6, {10, 20}, rows({{-3, 0, 0}, {-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 10, 17)},
        {4, {10, 25}, {{10, 17}}},                   // straight down: radius 0
        {7, {14, 17}, {{6, 17}, {10, 17}, {14, 17}}}, // sideways: centre and ends
    };
    drawc = 7;
    bellipse(10, 17, 3, 3, 3);
    cases[0].want = cellsof(7);
    for (auto &c : cases) {
        EXPECT_EQ(dragged(c.tool, docircle, {10, 17}, c.end), c.want) << "tool " << c.tool;
        // the same drag towards the other three quarters
        for (int q = 1; q < 4; q++) {
            std::pair<int, int> end = {q & 1 ? 20 - c.end.first : c.end.first, q & 2 ? 34 - c.end.second : c.end.second};
            if (end.second >= 30) continue;
            EXPECT_EQ(dragged(c.tool, docircle, {10, 17}, end), c.want) << "tool " << c.tool << " quarter " << q;
        }
    }
    // filled: the rows of the outline filled; a circle may reach past the
    // window's edge
    cellset filled = dragged(5, docircle, {2, 2}, {6, 2});
    memset(spr, 0, sizeof spr);
    bfill_ellipse(2, 2, 4, 4, 3);
    EXPECT_EQ(filled, cellsof(drawc));
    EXPECT_TRUE(filled.count({0, 0}) && filled.count({2, 6}) && !filled.count({6, 6}));
}

// While the band follows the mouse it is on the screen only; at the release
// the shape is stored.
TEST_F(Draw, TheBandIsShownOnlyUntilTheRelease)
{
    tool = 2;
    static unsigned char mid[64][64];
    static int polls, shown;
    polls = 0;
    watch() = [] {
        memcpy(mid, spr, sizeof spr);
        if (++polls == 150) shown = pixel(236 + 10, 2 + 10);
    };
    gridpress(dobox, 22, 22, 1, dragto(22, 22, 60, 60));
    static const unsigned char zero[64][64] = {};
    EXPECT_EQ(memcmp(mid, zero, sizeof zero), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cellsof(1).size(), 76u);
    EXPECT_TRUE(cellsof(1).count({29, 29}));
}

// Positions outside the grid, as a macro replay gives them whatever the
// confinement, are held on the grid: nothing outside the window changes.
TEST_F(Draw, AConfinedGestureStaysInsideTheWindowWhateverThePollSays)
{
    setwindow(1, 1, 10, 10); // mag 12, grid 120 x 120
    patterned();
    unsigned char before[64][64];
    memcpy(before, spr, sizeof spr);
    col2 = spr[9][9];
    struct {
        int tool;
        void (*fn)();
    } tools[] = {{1, doline}, {2, dobox}, {12, change}};
    for (auto &t : tools) {
        tool = (int16_t)t.tool;
        replay({{1, 300, 190, 1}, {30, 300, 190, 0}});
        gridpress(t.fn, 20, 20, 1, {});
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++)
                if (x >= 10 || y >= 10) {
                    ASSERT_EQ(spr[x][y], before[x][y]) << "tool " << t.tool << " " << x << "," << y;
                }
        EXPECT_NE(spr[9][9], before[9][9]) << "tool " << t.tool; // the end cell is the window's last
        EXPECT_EQ(screenerrors(), 0);
        memcpy(spr, before, sizeof spr);
        patterned();
    }
}

//----------------------------------------------------------------------------
// Colour replace
//----------------------------------------------------------------------------

TEST_F(Draw, ColourReplaceTurnsCol2IntoColInsideTheBoxOnly)
{
    setwindow(1, 1, 16, 16); // mag 8
    auto paint = [] {
        memset(spr, 0, sizeof spr);
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)((x + y) % 3 + 40);
        shown();
    };
    struct {
        int button;
        std::pair<int, int> a, b;
    } drags[] = {{1, {2, 3}, {9, 12}}, {2, {9, 12}, {2, 3}}, {1, {9, 3}, {2, 12}}};
    for (auto &d : drags) {
        paint();
        col = 50;
        col2 = 41;
        int x1 = cellx(d.a.first), y1 = cellx(d.a.second);
        gridpress(change, x1, y1, d.button, dragto(x1, y1, cellx(d.b.first), cellx(d.b.second)));
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) {
                int was = (x + y) % 3 + 40, inbox = x >= 2 && x <= 9 && y >= 3 && y <= 12;
                ASSERT_EQ(spr[x][y], inbox && was == 41 ? 50 : was) << x << "," << y;
            }
        EXPECT_EQ(screenerrors(), 0);
    }
    // the same colour on both buttons: nothing changes
    paint();
    col = col2 = 42;
    unsigned char before[64][64];
    memcpy(before, spr, sizeof spr);
    gridpress(change, 20, 20, 1, dragto(20, 20, 100, 100));
    EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
}

//----------------------------------------------------------------------------
// Polygons
//----------------------------------------------------------------------------

// Clicks at the middles of window cells, from time t, 40 ms apart.
std::vector<ev> vertices(std::vector<std::pair<int, int>> cells, int lastbutton)
{
    std::vector<ev> e = {{5, 'b', 0, 0}};
    uint64_t t = 20;
    for (size_t i = 0; i < cells.size(); i++, t += 40) {
        e.push_back({t, 'm', cellx(cells[i].first), cellx(cells[i].second)});
        e.push_back({t + 10, 'b', i + 1 == cells.size() ? lastbutton : 1, 0});
        e.push_back({t + 20, 'b', 0, 0});
    }
    return e;
}

TEST_F(Draw, PolygonsAreClickedVertexByVertex)
{
    setwindow(1, 1, 32, 32); // mag 4
    col = 6;
    // outline: three segments, left open; the right click adds nothing
    tool = 8;
    gridpress(dopoly, cellx(2), cellx(2), 1, vertices({{12, 2}, {12, 12}, {2, 12}, {20, 20}}, 2));
    cellset want;
    for (int i = 2; i <= 12; i++) want.insert({i, 2}), want.insert({12, i}), want.insert({i, 12});
    EXPECT_EQ(cellsof(6), want);
    EXPECT_EQ(screenerrors(), 0);

    // a click on the segment's start adds nothing; the right button before a
    // second vertex draws nothing
    memset(spr, 0, sizeof spr);
    shown();
    gridpress(dopoly, cellx(5), cellx(5), 1, vertices({{5, 5}, {5, 5}, {9, 5}}, 2));
    EXPECT_TRUE(cellsof(6).empty());
    EXPECT_EQ(screenerrors(), 0);

    // filled: the triangle is closed back to the first vertex and filled
    tool = 9;
    gridpress(dopoly, cellx(2), cellx(2), 1, vertices({{20, 2}, {2, 20}, {30, 30}}, 2));
    cellset tri = cellsof(6);
    EXPECT_TRUE(tri.count({2, 2}) && tri.count({20, 2}) && tri.count({2, 20}) && tri.count({6, 6}) && tri.count({10, 10}));
    EXPECT_FALSE(tri.count({12, 12}) || tri.count({30, 30}));
    EXPECT_EQ(screenerrors(), 0);
}

TEST_F(Draw, TheHundredthVertexEndsThePolygon)
{
    setwindow(1, 1, 64, 64);
    col = 6;
    tool = 8;
    // a zigzag of 120 clicks: only 99 segments are drawn
    std::vector<std::pair<int, int>> zig;
    for (int i = 1; i < 120; i++) zig.push_back({i / 2, i % 2 ? 40 : 0});
    gridpress(dopoly, cellx(0), cellx(0), 1, vertices(zig, 1));
    EXPECT_TRUE(cellsof(6).count({49, 20}));  // segment 99, (49,40)-(49,0)
    EXPECT_FALSE(cellsof(6).count({50, 20})); // the 100th segment was never drawn
    EXPECT_EQ(mouse.buttons, 0);
}

// A filled polygon whose last click a replay puts far outside the grid is
// held to the window: the fill never paints outside it.
TEST_F(Draw, AFilledPolygonStaysInsideTheWindow)
{
    setwindow(11, 11, 30, 30); // mag 6
    col = 6;
    tool = 9;
    int a = cellx(10), b = cellx(2);
    replay({{1, a, b, 0}, {20, a, b, 1}, {30, a, b, 0}, {40, 319, 199, 0},
            {50, 319, 199, 1}, {60, 319, 199, 0}, {70, 319, 199, 2}, {80, 319, 199, 0}});
    gridpress(dopoly, b, b, 1, {});
    int outside = 0;
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) outside += spr[x][y] != 0 && (x < 10 || y < 10 || x >= 30 || y >= 30);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(cellsof(6).count({19, 19})); // the clicked corner, held to the window's last cell
    EXPECT_TRUE(cellsof(6).count({12, 8}));
}

//----------------------------------------------------------------------------
// Fill
//----------------------------------------------------------------------------

TEST_F(Draw, FillStopsAtTheWindowsEdge)
{
    // colour 0 everywhere, a wall of 3 across the window at row 15
    for (int x = 0; x < 64; x++) spr[x][15] = 3;
    erasecross();
    for (int x = 0; x < 64; x++) {
        qsetcolor(3);
        qputpixel(236 + x, 17);
    }
    setwindow(5, 5, 24, 24);
    col = 8;
    gridpress(filler, cellx(2), cellx(2), 1, {{5, 'b', 0, 0}});
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            int want = y == 15 ? 3 : (x >= 4 && x <= 23 && y >= 4 && y < 15) ? 8 : 0;
            ASSERT_EQ(spr[x][y], want) << x << "," << y;
        }
    EXPECT_EQ(screenerrors(), 0);
    EXPECT_EQ(pixel(236 + 4, 2 + 4), 253); // the frame is back
}

//----------------------------------------------------------------------------
// Spray
//----------------------------------------------------------------------------

// Held for a while: spots land in the square of spraysize cells around the
// cell under the mouse, clamped into the buffer, only inside the window.
TEST_F(Draw, SprayLandsAroundTheMouseInsideTheWindow)
{
    struct {
        int sx, sy, rx, ry, size, cx, cy;
    } cases[] = {{1, 1, 64, 64, 6, 30, 30}, {1, 1, 64, 64, 64, 2, 60}, {40, 40, 64, 64, 64, 0, 0}, {1, 1, 10, 10, 2, 9, 9}};
    for (auto &c : cases) {
        memset(spr, 0, sizeof spr);
        setwindow(c.sx, c.sy, c.rx, c.ry);
        shown();
        spraysize = (int16_t)c.size;
        col = 5;
        gridpress(spray, cellx(c.cx), cellx(c.cy), 1, {{3000, 'b', 0, 0}});
        int h = c.size / 2, n = 0;
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) {
                if (!spr[x][y]) continue;
                n++;
                int wx = x - (c.sx - 1), wy = y - (c.sy - 1);
                ASSERT_TRUE(x >= c.sx - 1 && x <= c.rx - 1 && y >= c.sy - 1 && y <= c.ry - 1) << x << "," << y;
                ASSERT_TRUE(wx >= std::max(c.cx - h, 0) && wx <= std::min(c.cx + c.size - 1 - h, 63)) << wx;
                ASSERT_TRUE(wy >= std::max(c.cy - h, 0) && wy <= std::min(c.cy + c.size - 1 - h, 63)) << wy;
            }
        EXPECT_GT(n, 0);
        EXPECT_EQ(screenerrors(), 0);
    }
    spraysize = 6;
}

// A spot that lands on a cell of the drawing colour costs no pause; a new
// one pauses spraydelay half-milliseconds (64: 32 ms).
TEST_F(Draw, SprayPausesOnlyForSpotsItPaints)
{
    for (int painted : {0, 1}) {
        memset(spr, painted ? 5 : 0, sizeof spr);
        shown();
        spraydelay = 64;
        col = 5;
        uint64_t t0 = hl_now();
        gridpress(spray, 60, 60, 1, {{600, 'b', 0, 0}});
        int took = (int)(hl_now() - t0), spots = 0;
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) spots += !painted && spr[x][y] == 5;
        if (painted) {
            EXPECT_LT(took, 605);
        } else {
            EXPECT_GE(took, 600);
            EXPECT_GE(spots, 10);
            EXPECT_GE(took, spots * 32);
            EXPECT_LT(took - spots * 32, 100); // the rest: one poll a pass
        }
    }
    spraydelay = 0;
}

// Two sprays of the same length after the same start paint the same cells:
// the random numbers are never reseeded, so a script's spray repeats.
TEST_F(Draw, SprayFollowsTheRandomNumbers)
{
    srand(1);
    gridpress(spray, 60, 60, 1, {{200, 'b', 0, 0}});
    unsigned char first[64][64];
    memcpy(first, spr, sizeof spr);
    memset(spr, 0, sizeof spr);
    srand(1);
    gridpress(spray, 60, 60, 1, {{200, 'b', 0, 0}});
    EXPECT_EQ(memcmp(first, spr, sizeof spr), 0);
}

//----------------------------------------------------------------------------
// Spray options
//----------------------------------------------------------------------------

// Clicks at the dialog's places, then OK.
void options(std::vector<std::pair<int, int>> at, int button = 1)
{
    std::vector<ev> e;
    uint64_t t = 200;
    for (auto p : at) {
        e = e + click(t, p.first, p.second, button);
        t += 60;
    }
    play(e + click(t, 160, 148));
    setspray();
    hl_on_tick(nullptr);
}

TEST_F(Draw, SprayOptionsStopAtTheirLimitsAndRestoreTheScreen)
{
    patterned();
    std::vector<unsigned char> screen(plat_vram(), plat_vram() + 64000);
    const std::pair<int, int> sizedown{140, 100}, sizeup{180, 100}, delaydown{140, 128}, delayup{180, 128};
    struct {
        std::vector<std::pair<int, int>> clicks;
        int size, delay;
    } cases[] = {
        {{sizeup, sizeup, delayup}, 8, 1},
        {{sizedown, sizedown, sizedown, sizedown, sizedown, sizedown}, 2, 0},
        {{delaydown, {136, 100}, {144, 100}, {160, 100}, {180, 95}, {100, 70}}, 6, 0}, // edges and elsewhere
    };
    for (auto &c : cases) {
        spraysize = 6;
        spraydelay = 0;
        options(c.clicks);
        EXPECT_EQ(spraysize, c.size);
        EXPECT_EQ(spraydelay, c.delay);
        EXPECT_EQ(memcmp(screen.data(), plat_vram(), 64000), 0);
        EXPECT_EQ(mouse.buttons, 0);
    }
    // held right buttons run to the top and stay there
    spraysize = 60;
    spraydelay = 63;
    play({{200, 'm', 180, 100}, {210, 'b', 2, 0}, {2000, 'm', 180, 128}, {3000, 'b', 0, 0}, {3100, 'm', 160, 148}, {3110, 'b', 1, 0}, {3150, 'b', 0, 0}});
    setspray();
    EXPECT_EQ(spraysize, 64);
    EXPECT_EQ(spraydelay, 64);
    spraysize = 6;
    spraydelay = 0;
}

int colourcount(int x1, int y1, int x2, int y2, int c)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += pixel(x, y) == c;
    return n;
}

TEST_F(Draw, SprayOptionsLookAsTheyShould)
{
    static int value, label, face, corners, polls;
    polls = 0;
    watch() = [] {
        if (++polls != 100) return;
        value = colourcount(148, 97, 171, 104, 255);
        label = colourcount(108, 64, 211, 71, 255);
        face = colourcount(148, 97, 171, 104, 254) + value == 24 * 8 && colourcount(137, 96, 143, 104, 254) > 40;
        corners = pixel(88, 56) == 254 && pixel(232, 156) == 255 && pixel(87, 55) == 0;
    };
    spraysize = 6;
    play(click(300, 160, 148));
    setspray();
    EXPECT_GT(value, 5);
    EXPECT_GT(label, 30);
    EXPECT_TRUE(face);
    EXPECT_TRUE(corners);
    EXPECT_EQ(heard(), 1300);
}

} // namespace
