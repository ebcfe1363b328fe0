// Grabbing from the picture: the box into the work buffer or a slot, its
// limits and its cancels; stamping, putting back and stretching.
#include "scratch.h"
#include "tools/grab.h"

namespace {

using namespace ed;

// A picture in which every pixel tells where it is.
int picture(int x, int y) { return (x * 7 + y * 13) % 251 + 1; }

struct Grab : Scratch {
    void SetUp() override
    {
        Scratch::SetUp();
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) clipboard[4 + y * 320 + x] = (unsigned char)picture(x, y);
        lastgetx = lastgety = 0;
    }
};

// A click that sets the anchor at (ax, ay), then a move to (x, y) and a
// click with the given buttons there.
std::vector<ev> box(int ax, int ay, int x, int y, int buttons = 1)
{
    return click(10, ax, ay) + std::vector<ev>{{100, 'm', x, y}} + click(200, x, y, buttons);
}

// Puts a 64 x 64 work image on the preview: pixel (x, y) is f(x, y).
template <class F> void workimage(F f)
{
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)f(x, y);
    qsetscreen(nullptr);
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            qsetcolor(spr[x][y]);
            qputpixel(PREVIEW.x1 + x, PREVIEW.y1 + y);
        }
}

TEST_F(Grab, BoxesStayOnTheScreenWithinTheirSizeLimits)
{
    struct {
        int tool, ax, ay, x, y, w, h;
    } cases[] = {
        {34, 300, 190, 319, 199, 20, 10}, // at most to the screen's corner
        {34, 10, 10, 200, 150, 64, 64},   // at most 64 x 64 into the work buffer
        {40, 10, 10, 200, 150, 191, 141}, // any size into a slot
        {40, 319, 199, 319, 199, 2, 2},   // an anchor in the last column is held one short
        {34, 5, 5, 0, 0, 2, 2},           // at least 2 x 2
        {40, 0, 0, 319, 199, 320, 200},
    };
    for (auto &c : cases) {
        fresh();
        tool = (int16_t)c.tool;
        snum = 7;
        sprites[7] = pattern(3, 3, 1);
        std::vector<uint8_t> before = screen();
        play(box(c.ax, c.ay, c.x, c.y));
        getspr();
        int ax = std::min(c.ax, 318), ay = std::min(c.ay, 198);
        EXPECT_EQ(lastgetx, ax);
        EXPECT_EQ(lastgety, ay);
        if (c.tool == 34) {
            EXPECT_EQ(rx - sx + 1, c.w) << c.ax;
            EXPECT_EQ(ry - sy + 1, c.h) << c.ax;
            const int x0 = PREVIEW.x1, y0 = PREVIEW.y1;
            EXPECT_EQ(pixel(x0, y0), picture(ax, ay));
            EXPECT_EQ(pixel(x0 + c.w - 1, y0 + c.h - 1), picture(ax + c.w - 1, ay + c.h - 1));
            if (c.w < 64) {
                EXPECT_EQ(pixel(x0 + c.w, y0), 0);
            }
            EXPECT_EQ(qgetblockwidth(sprites[7]), 3);
        } else {
            ASSERT_EQ(qgetblockwidth(sprites[7]), c.w) << c.ax;
            ASSERT_EQ(qgetblockheight(sprites[7]), c.h);
            EXPECT_EQ(at(sprites[7], c.w - 1, c.h - 1), picture(ax + c.w - 1, ay + c.h - 1));
            EXPECT_EQ(screen(), before); // the main screen is back as it was
        }
        EXPECT_EQ(mouse.buttons, 0);
    }
}

TEST_F(Grab, UndoAfterAGrabBringsBackTheBufferFromBefore)
{
    workimage([](int x, int y) { return x == 5 && y == 5 ? 99 : 0; });
    bankswitch();
    play(std::vector<ev>{{5, 'b', 0, 0}} + box(20, 30, 29, 39));
    press(toolhit(T_GRAB % 6, T_GRAB % 30 / 6));
    EXPECT_EQ(spr[0][0], picture(20, 30));
    EXPECT_EQ(rx, 10);
    bankswitch();
    play({{5, 'b', 0, 0}});
    press(toolhit(T_UNDO % 6, T_UNDO % 30 / 6));
    EXPECT_EQ(spr[5][5], 99);
    EXPECT_EQ(spr[0][0], 0);
}

TEST_F(Grab, RightClickTakesANewAnchorAndOtherClicksCancel)
{
    tool = 40;
    // a right click in the box stage, then a new anchor
    play(box(50, 50, 80, 80, 2) + std::vector<ev>{{300, 'm', 20, 20}} + click(310, 20, 20) +
         std::vector<ev>{{400, 'm', 29, 24}} + click(500, 29, 24));
    getspr();
    ASSERT_NE(sprites[0], nullptr);
    EXPECT_EQ(qgetblockwidth(sprites[0]), 10);
    EXPECT_EQ(qgetblockheight(sprites[0]), 5);
    EXPECT_EQ(lastgetx, 20);

    // both buttons in the box stage, or the right one at the anchor, cancel
    block kept = sprites[0];
    for (auto evs : {box(50, 50, 80, 80, 3), click(10, 50, 50, 2)}) {
        play(evs);
        getspr();
        EXPECT_EQ(sprites[0], kept);
        EXPECT_EQ(lastgetx, 20);
    }
}

TEST_F(Grab, TheBoxBlinksWhileTheMouseRests)
{
    tool = 40;
    // the box (50, 50)-(80, 70) from about 40 ms on, cancelled at 2000 ms
    playsnaps(click(10, 50, 50) + std::vector<ev>{{100, 'm', 80, 70}} + click(2000, 80, 70, 3), {400, 1000, 1700});
    getspr();
    ASSERT_EQ(snaps().size(), 3u);
    std::vector<int> edges;
    for (auto &s : snaps())
        for (auto [x, y] : {std::pair{65, 50}, {50, 60}, {80, 60}, {65, 70}}) edges.push_back(s.screen[y * 320 + x]);
    EXPECT_EQ(edges, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(clipboard[4 + 50 * 320 + 65], picture(65, 50)); // drawn on the screen only
    EXPECT_EQ(sprites[0], nullptr);
}

TEST_F(Grab, StampLeavesColourZeroOutAndStopsAtAnEmptySlot)
{
    workimage([](int x, int y) { return x < 2 && y < 2 ? 200 + x + 2 * y : 0; });
    // a left click at (100, 50) stamps, the right button ends
    pbut = 1;
    play(std::vector<ev>{{10, 'm', 99, 50}, {20, 'm', 100, 50}} + click(30, 100, 50) + click(100, 150, 150, 2));
    putspr();
    EXPECT_EQ(clipboard[4 + 50 * 320 + 100], 200);
    EXPECT_EQ(clipboard[4 + 51 * 320 + 101], 203);
    EXPECT_EQ(clipboard[4 + 50 * 320 + 102], picture(102, 50)); // colour 0 left out
    EXPECT_EQ(clipboard[4 + 52 * 320 + 100], picture(100, 52));
    EXPECT_EQ(pixel(PREVIEW.x1 + 4, PREVIEW.y1 + 8), 0); // the main screen is back: the preview, not the picture

    // near the corner the restore stops at the picture's edge
    sprites[0] = pattern(30, 30, 1);
    hl_buttons(0); // the right button that ended the stamp
    pbut = 2;
    play(std::vector<ev>{{10, 'm', 318, 198}, {20, 'm', 319, 199}} + click(40, 319, 199) + click(100, 319, 199, 2));
    putspr();
    EXPECT_EQ(clipboard[4 + 199 * 320 + 319], 1);

    // an empty slot with the right button: nothing at all
    qfreeblock(sprites[0]);
    sprites[0] = nullptr;
    hl_buttons(0);
    std::vector<unsigned char> pic(clipboard + 4, clipboard + 4 + 64000);
    std::vector<uint8_t> before = screen();
    pbut = 2;
    play(click(10, 10, 10) + click(100, 10, 10, 2));
    putspr();
    EXPECT_EQ(std::vector<unsigned char>(clipboard + 4, clipboard + 4 + 64000), pic);
    EXPECT_EQ(screen(), before);
}

TEST_F(Grab, PutBackGoesWhereTheLastGrabWasOrToTheCorner)
{
    workimage([](int x, int y) { return x == 0 && y == 0 ? 0 : 250; });
    qputlast();
    EXPECT_EQ(clipboard[4], picture(0, 0));
    EXPECT_EQ(clipboard[4 + 1], 250);
    EXPECT_EQ(clipboard[4 + 63 * 320 + 63], 250);
    EXPECT_EQ(clipboard[4 + 64], picture(64, 0));
    lastgetx = 300, lastgety = 190;
    std::vector<uint8_t> before = screen();
    qputlast();
    EXPECT_EQ(clipboard[4 + 199 * 320 + 319], 250);
    EXPECT_EQ(screen(), before); // the picture was shown only for a moment
}

TEST_F(Grab, StretchTakesTheWholeBufferOrTheWholePicture)
{
    // a 16 x 16 sprite in the corner: the whole buffer, its empty part too,
    // is stretched to 128 x 128
    sx = sy = 1, rx = ry = 16;
    workimage([](int x, int y) { return x < 16 && y < 16 ? 100 + x : 0; });
    play(std::vector<ev>{{10, 'm', 127, 127}, {20, 'b', 1, 0}, {60, 'b', 0, 0}} + click(100, 50, 50, 2));
    resizespr(1);
    EXPECT_EQ(clipboard[4 + 0], 100);
    EXPECT_EQ(clipboard[4 + 31], 115);
    EXPECT_EQ(clipboard[4 + 32], 0);
    EXPECT_EQ(clipboard[4 + 127 * 320 + 127], 0);
    EXPECT_EQ(clipboard[4 + 128], picture(128, 0)); // beyond the stretch

    // the picture into (0, 0)-(159, 99): every second pixel
    std::vector<unsigned char> old(clipboard + 4, clipboard + 4 + 64000);
    hl_buttons(0); // the right button that ended the stretch
    play(std::vector<ev>{{10, 'm', 159, 99}, {20, 'b', 1, 0}, {60, 'b', 0, 0}} + click(100, 50, 50, 2));
    resizespr(2);
    EXPECT_EQ(clipboard[4 + 10 * 320 + 30], old[20 * 320 + 60]);
    EXPECT_EQ(clipboard[4 + 99 * 320 + 159], old[198 * 320 + 318]);
    EXPECT_EQ(clipboard[4 + 100 * 320 + 160], old[100 * 320 + 160]);
}

} // namespace
