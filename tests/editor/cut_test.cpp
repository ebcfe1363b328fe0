// Undo, cut and paste: the snapshot and its return, the cut rectangle in
// either direction, the transparent paste at the same or a smaller cell
// size, and the refusals.
#include "tooltest.h"
#include "shell/undo.h"
#include "shell/cut.h"

namespace {

using namespace ed;

struct Cut : ::testing::Test {
    void SetUp() override
    {
        fresh();
        qfreeblock(undo);
        undo = nullptr;
        smag = blw = blh = blx = bly = 0;
    }
    void TearDown() override { fresh(); }
};

typedef unsigned char image[64][64];

// Cuts the cells from window cell a to cell b with a drag.
void cutfrom(std::pair<int, int> a, std::pair<int, int> b, int button = 1)
{
    tool = 14;
    int x1 = cellx(a.first), y1 = cellx(a.second);
    gridpress(cut, x1, y1, button, dragto(x1, y1, cellx(b.first), cellx(b.second)));
}

// Pastes with the clipboard's bottom-right cell at window cell (x, y).
void pasteto(int x, int y)
{
    tool = 15;
    gridpress(paste, cellx(x), cellx(y), 1, {{20, 'b', 0, 0}});
}

TEST_F(Cut, UndoReturnsToTheLastPanelPress)
{
    patterned();
    image start;
    memcpy(start, spr, sizeof spr);
    getundo();
    col = 200;
    gridpress(pen, 20, 20, 1, dragto(20, 20, 100, 40));
    gridpress(pen, 30, 90, 1, dragto(30, 90, 30, 120));
    erasecross();
    sx = 5, rx = 20; // undo leaves the window alone
    drawsprite();
    drawcross();
    for (int twice = 0; twice < 2; twice++) {
        putundo();
        EXPECT_EQ(memcmp(start, spr, sizeof spr), 0);
        EXPECT_EQ(screenerrors(), 0);
        EXPECT_EQ(sx, 5);
        EXPECT_EQ(rx, 20);
    }
    // before any snapshot undo only redraws
    qfreeblock(undo);
    undo = nullptr;
    putundo();
    EXPECT_EQ(memcmp(start, spr, sizeof spr), 0);
    EXPECT_EQ(screenerrors(), 0);
}

// A snapshot that cannot be allocated leaves the last one in place.
TEST_F(Cut, AFailedSnapshotKeepsTheLastOne)
{
    patterned();
    getundo();
    EXPECT_STARVED([] {
        static image start;
        memcpy(start, spr, sizeof spr);
        memset(spr, 3, sizeof spr);
        shown();
        getundo();
        if (!undo) return 1;
        putundo();
        return memcmp(start, spr, sizeof spr) == 0 ? 0 : 2;
    });
}

TEST_F(Cut, ACutTakesTheSameCellsDraggedEitherWay)
{
    patterned();
    setwindow(11, 21, 40, 50); // mag 4
    struct {
        std::pair<int, int> a, b;
        int button;
    } drags[] = {{{3, 4}, {12, 9}, 1}, {{12, 9}, {3, 4}, 1}, {{12, 4}, {3, 9}, 1}, {{3, 9}, {12, 4}, 1}};
    for (auto &d : drags) {
        memset(buf, 0, sizeof buf);
        cutfrom(d.a, d.b, d.button);
        EXPECT_EQ(blx, 3);
        EXPECT_EQ(bly, 4);
        EXPECT_EQ(blw, 9);
        EXPECT_EQ(blh, 5);
        EXPECT_EQ(smag, 4);
        int wrong = 0;
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) wrong += buf[x][y] != (x <= 9 && y <= 5 ? spr[10 + 3 + x][20 + 4 + y] : 0);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(screenerrors(), 0); // the band is gone
    }
    // the right button: the first poll sets the rectangle
    cutfrom({3, 4}, {5, 6}, 2);
    EXPECT_EQ(blw, 0);
    EXPECT_EQ(blh, 0);
}

TEST_F(Cut, PasteIsTransparentAndDropsWhatFallsOutsideTheWindow)
{
    setwindow(1, 1, 16, 16); // mag 8
    // a clipboard of 3 x 2 cells: colours 0 (left column) and 9
    spr[0][0] = spr[0][1] = 0;
    spr[1][0] = spr[1][1] = spr[2][0] = spr[2][1] = 9;
    for (int x = 0; x < 64; x++)
        for (int y = 2; y < 64; y++) spr[x][y] = 4;
    shown();
    cutfrom({0, 0}, {2, 1});
    image before;
    memcpy(before, spr, sizeof spr);
    pasteto(7, 9); // cells 5..7 x 8..9
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            int want = before[x][y];
            if (x >= 6 && x <= 7 && y >= 8 && y <= 9) want = 9;
            ASSERT_EQ(spr[x][y], want) << x << "," << y;
        }
    EXPECT_EQ(screenerrors(), 0);
    // at the window's corner only the inside part lands; pasted again, the
    // clipboard is the same
    memcpy(before, spr, sizeof spr);
    pasteto(16, 16);
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) ASSERT_EQ(spr[x][y], x == 15 && y == 15 ? 9 : before[x][y]) << x << "," << y;
    EXPECT_EQ(screenerrors(), 0);
}

TEST_F(Cut, OneCellPastesOneCellUnlessItIsColourZero)
{
    patterned();
    for (int colour : {77, 0}) {
        spr[2][3] = (unsigned char)colour;
        shown();
        cutfrom({2, 3}, {2, 3});
        EXPECT_EQ(blw, 0);
        EXPECT_EQ(blh, 0);
        image before;
        memcpy(before, spr, sizeof spr);
        pasteto(40, 50);
        before[40][50] = colour ? (unsigned char)colour : before[40][50];
        EXPECT_EQ(memcmp(before, spr, sizeof spr), 0) << colour;
    }
}

// The clipboard lives in buf, not in background: a dialog that covers the
// screen in between changes nothing.
TEST_F(Cut, AScreenCoveredBetweenCutAndPasteChangesNothing)
{
    patterned();
    cutfrom({4, 4}, {6, 6});
    qsetscreen(background);
    qcls(0);
    qnormscreen();
    pasteto(30, 30);
    for (int x = 0; x < 3; x++)
        for (int y = 0; y < 3; y++) EXPECT_EQ(spr[28 + x][28 + y], spr[4 + x][4 + y]);
}

TEST_F(Cut, PasteIsRefusedBeforeACutAndAtALargerCellSize)
{
    patterned();
    image before;
    memcpy(before, spr, sizeof spr);
    pasteto(10, 10); // no cut yet
    EXPECT_EQ(heard(), 700);
    EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
    EXPECT_EQ(screenerrors(), 0);

    cutfrom({0, 0}, {3, 3}); // at mag 2
    setwindow(1, 1, 20, 20); // mag 6: refused
    pasteto(10, 10);
    EXPECT_EQ(heard(), 700);
    EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
    setwindow(11, 11, 64, 64); // mag 2 again
    pasteto(10, 10);
    EXPECT_EQ(heard(), 0);
    EXPECT_EQ(spr[17][17], before[0][0]);
    EXPECT_EQ(spr[20][20], before[3][3]);

    // a clipboard of colour 0 only changes nothing
    for (int x = 0; x < 4; x++) memset(spr[x], 0, 4);
    shown();
    setwindow(1, 1, 64, 64);
    cutfrom({0, 0}, {3, 3});
    patterned();
    memcpy(before, spr, sizeof spr);
    pasteto(20, 20);
    EXPECT_EQ(memcmp(before, spr, sizeof spr), 0);
}

// A replayed drag far past the grid cuts only cells of the window.
TEST_F(Cut, ACutStaysInsideTheWindowWhateverThePollSays)
{
    patterned();
    setwindow(1, 1, 10, 10); // mag 12
    tool = 14;
    replay({{1, 300, 190, 1}, {30, 300, 190, 0}});
    gridpress(cut, 20, 20, 1, {});
    EXPECT_EQ(blw, 8);
    EXPECT_EQ(blh, 8);
    EXPECT_EQ(buf[8][8], spr[9][9]);
    EXPECT_EQ(buf[9][9], 0);
}

} // namespace
