// The dispatcher: region bounds, colour controls, the window drag, the size
// fields, scroll buttons and the grid with non-drawing tools.
#include "edtest.h"

namespace {

using namespace ed;

struct Disp : Editor {};

TEST_F(Disp, PalettePicksByButtonAndBounds)
{
    struct {
        int x, y, buttons, col, col2;
    } cases[] = {
        {2, 133, 1, 0, 0},     {96, 164, 1, 255, 0}, {5, 137, 2, 1, 33}, {50, 150, 1, 144, 0},
        {97, 150, 1, 1, 0},    // right of the palette: nothing
        {1, 150, 1, 1, 0},     // left of it: nothing
    };
    for (auto &c : cases) {
        col = 1;
        col2 = 0;
        press(c.x, c.y, c.buttons);
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(col2, c.col2) << c.x << "," << c.y;
    }
    col = 200;
    press(50, 150, 1);
    EXPECT_EQ(pixel(20, 188), 144); // the col box shows it, below its number
}

TEST_F(Disp, SwapAndQuickColours)
{
    col = 10;
    col2 = 20;
    play({{5, 'b', 0, 0}});
    press(SWAP);
    EXPECT_EQ(col, 20);
    EXPECT_EQ(col2, 10);
    EXPECT_EQ(pixel(20, 188), 20);
    EXPECT_EQ(pixel(100, 188), 10);
    EXPECT_EQ(mouse.buttons, 0); // waited for the release

    press(SWAP.x1, 174); // the swap's border: not the swap
    EXPECT_EQ(col, 20);

    // quick colours 0..6 start as colours 0..6; the left button takes one
    for (int i = 0; i < 7; i++) EXPECT_EQ(pixel(140 + 12 * i, 110), i);
    press(quickslot(3));
    EXPECT_EQ(col, 3);
    press(140, quickslot(0).y1 - 1); // above the strip
    EXPECT_EQ(col, 3);
}

TEST_F(Disp, DraggingCornerTwoToThePreviewsEndGivesTheWholeBuffer)
{
    rx = ry = 10;
    drawsprite();
    play({{5, 'm', 280, 40}, {10, 'm', 299, 65}, {15, 'b', 0, 0}});
    press(245, 11);
    EXPECT_EQ(rx, 64);
    EXPECT_EQ(ry, 64);
    EXPECT_EQ(mag, 2);
    EXPECT_EQ(mouse.buttons, 0);

    // corner 1 cannot pass corner 2: confined to (236, 2)-(rx + 235, ry + 1)
    press(CORNERBUTTON[0]);
    hl_buttons(0);
    EXPECT_EQ(corner, 1);
    EXPECT_EQ(pixel(234, 70), 253); // its mark
    EXPECT_EQ(pixel(268, 70), 0);
    rx = ry = 20;
    drawsprite();
    play({{5, 'm', 310, 100}, {10, 'b', 0, 0}});
    press(240, 5);
    EXPECT_EQ(sx, 20);
    EXPECT_EQ(sy, 20);
    EXPECT_EQ(mag, 128);

    // a press beside the moving corner's confinement never crosses the
    // window, not even before the driver reports the confined position
    corner = 2;
    sx = sy = 20;
    rx = ry = 40;
    drawsprite();
    static int narrowest;
    narrowest = 64;
    watch() = [] { narrowest = std::min({narrowest, rx - sx + 1, ry - sy + 1}); };
    play({{5, 'b', 0, 0}});
    press(240, 5);
    EXPECT_EQ(narrowest, 1);
    EXPECT_EQ(rx, 20);
    EXPECT_EQ(ry, 20);
    corner = 1;

    // a right press sets the corner once and stops at once
    press(237, 3, 2);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, 2);
    EXPECT_EQ(mouse.buttons, 2);
}

TEST_F(Disp, TypedSizesAreForcedIntoOneToSixtyFour)
{
    struct {
        std::vector<int> keys;
        int size;
    } cases[] = {
        {{DEL, DEL, '0', ENTER}, 1},      {{DEL, DEL, ENTER}, 1},
        {{'9', '9', ENTER}, 64},          {{'7', '0', ENTER}, 64},
        {{DEL, DEL, '1', '2', '3', ENTER}, 12}, // at most two digits
        {{'2', ESC}, 60},                 // Escape keeps the old text
    };
    for (int field = 0; field < 2; field++)
        for (auto &c : cases) {
            sx = sy = 5;
            rx = ry = 64;
            std::vector<ev> evs = {{5, 'b', 0, 0}};
            uint64_t t = 10;
            for (int k : c.keys) evs.push_back({t += 10, 'k', k, 0});
            play(evs);
            press(field ? HEIGHTFIELD : WIDTHFIELD);
            int16_t first = field ? sy : sx, last = field ? ry : rx;
            EXPECT_EQ(first, 1);
            EXPECT_EQ(last, c.size) << "field " << field << " case " << &c - cases;
            EXPECT_EQ(mag, 128 / std::max(rx - sx + 1, ry - sy + 1));
        }
}

TEST_F(Disp, ScrollButtonsRepeatOnlyWithTheRightButton)
{
    spr[0][0] = 9;
    // left: one scroll per click, and the call waits for the release
    play({{50, 'b', 0, 0}});
    uint64_t t = hl_now();
    press(SCROLLBUTTON[2]); // left
    EXPECT_GE(hl_now() - t, 49u);
    EXPECT_EQ(spr[63][0], 9);
    // right: the call returns with the button held, so the main loop calls
    // it again at its next pass
    press(SCROLLBUTTON[3], 2); // right
    EXPECT_EQ(mouse.buttons, 2);
    EXPECT_EQ(spr[0][0], 9);
    press(SCROLLBUTTON[3], 2);
    EXPECT_EQ(spr[1][0], 9);
    hl_buttons(0);
    play({{5, 'b', 0, 0}});
    press(SCROLLBUTTON[0]); // up
    EXPECT_EQ(spr[1][63], 9);
    play({{5, 'b', 0, 0}});
    press(SCROLLBUTTON[1]); // down
    EXPECT_EQ(spr[1][0], 9);
    press(301, 30); // the border between the buttons: nothing
    EXPECT_EQ(spr[1][0], 9);
    // the buttons look as before
    EXPECT_EQ(pixel(305, 30), 254);
}

TEST_F(Disp, GridPressWithoutADrawingToolOnlyRedrawsTheFrame)
{
    tool = 16;
    sx = sy = 3;
    rx = ry = 10;
    drawsprite();
    press(20, 20);
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) ASSERT_EQ(spr[x][y], 0);
    EXPECT_EQ(pixel(3 + 235, 3 + 1), 253); // the frame
    EXPECT_EQ(pixel(10 + 235, 10 + 1), 253);
    EXPECT_EQ(pixel(6 + 235, 6 + 1), 0);
}

} // namespace
