// The editor's widgets: the arrow, the hit test, the question box and the
// message panels with their wait cursor.
#include "edtest.h"

#include <algorithm>

namespace {

using namespace ed;

struct Widgets : Editor {};

TEST_F(Widgets, HitTestIsStrictAndReadsTheMouseRecord)
{
    struct {
        int x, y, hit;
    } cases[] = {{126, 84, 1}, {147, 92, 1}, {125, 88, 0}, {148, 88, 0}, {130, 83, 0}, {130, 93, 0}};
    for (auto &c : cases) {
        hl_pointer(c.x, c.y);
        plat_mouse_poll();
        px = py = 130; // the editor's poll is not what counts
        EXPECT_EQ(hitbutton(125, 83, 148, 93), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(Widgets, ArrowHeadsPointPastTheirEnd)
{
    qcls(0);
    qsetcolor(9);
    varrow(144, 121, 144, 128, 0, 4);
    EXPECT_EQ(pixel(144, 120), 9); // apex
    EXPECT_EQ(pixel(144, 119), 0);
    EXPECT_EQ(pixel(144, 128), 9); // shaft end
    for (int x = 136; x <= 152; x++) EXPECT_EQ(pixel(x, 124), x >= 140 && x <= 148 ? 9 : 0) << x;
    EXPECT_EQ(pixel(139, 125), 0);
    // the other three directions: apex one pixel beyond (x1, y1)
    struct {
        int x1, y1, x2, y2, dir, apexx, apexy, basex, basey;
    } cases[] = {{50, 50, 50, 40, 1, 50, 51, 47, 48}, {60, 70, 70, 70, 2, 59, 70, 62, 67}, {80, 90, 70, 90, 3, 81, 90, 78, 93}};
    for (auto &c : cases) {
        varrow(c.x1, c.y1, c.x2, c.y2, c.dir, 3);
        EXPECT_EQ(pixel(c.apexx, c.apexy), 9) << c.dir;
        EXPECT_EQ(pixel(c.basex, c.basey), 9) << c.dir;
    }
    // a negative size draws the shaft only
    varrow(10, 190, 20, 190, 2, -1);
    EXPECT_EQ(pixel(9, 190), 0);
    EXPECT_EQ(pixel(15, 190), 9);
}

TEST_F(Widgets, QuestionBoxAnswersByTheSideOfTheClickAndRestores)
{
    struct {
        int x, sound, answer;
    } cases[] = {{159, 1, 1}, {160, 1, 0}, {46, 0, 1}, {274, 0, 0}};
    for (auto &c : cases) {
        set_sound = (int16_t)c.sound;
        std::vector<uint8_t> before = screen();
        int tones = hl_tones();
        // the button goes down at once and stays down: the answer is taken
        // once the beep's 100 ms have passed, and only after the release
        // does the box return
        play({{0, 'm', c.x, 100}, {0, 'b', 1, 0}, {300, 'b', 0, 0}});
        uint64_t t = hl_now();
        EXPECT_EQ(yesno("QUIT: Are you sure?"), c.answer) << c.x;
        EXPECT_GE(hl_now() - t, 300u);
        EXPECT_EQ(hl_tones() - tones, c.sound);
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(mouse.buttons, 0);
        EXPECT_EQ(mdrv.xmin, 0); // the mouse is free again
        EXPECT_EQ(mdrv.xmax, 2 * 319);
        EXPECT_EQ(mdrv.ymax, 199);
    }
}

TEST_F(Widgets, MessagePanelIsCentredAndSetsTheWaitCursor)
{
    qcls(0);
    messagebox("Saving Sprites..."); // 17 characters: 136 pixels, w 68
    EXPECT_EQ(pixel(83, 91), 0);     // outline
    EXPECT_EQ(pixel(84, 92), 254);
    EXPECT_EQ(pixel(236, 108), 255);
    EXPECT_EQ(pixel(237, 109), 0);
    EXPECT_EQ(pixel(238, 100), 0);
    // text in 255 on 254 from x 92, one glyph row down from the top edge
    bool text = false;
    for (int x = 92; x < 92 + 136; x++) text |= pixel(x, 97) == 255;
    EXPECT_TRUE(text);
    EXPECT_EQ(mdrv.shown, 0);
    EXPECT_EQ(mdrv.hotx, 0);
    EXPECT_EQ(mdrv.masks[0], 0x03FF);
    EXPECT_EQ(mdrv.masks[17], 0x7800);
    restoremouseshape();
    EXPECT_EQ(memcmp(mdrv.masks, qmxnormalcursor, sizeof mdrv.masks), 0);
}

// Pixels of colour 255 in the rectangle.
int lit(int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += pixel(x, y) == 255;
    return n;
}

// The glyph pixels of a text in the built-in font (a blank has none).
int glyphpixels(const std::string &text)
{
    block b = qallocblock(8 * (int)text.size() + 8, 8);
    qsetscreen(b);
    qtextcolor(255);
    qtexttransparent(0);
    qouttextxy(0, 0, nullptr, text.c_str());
    qnormscreen();
    int n = 0;
    for (int i = 0; i < qgetblockwidth(b) * 8; i++) n += b[4 + i] == 255;
    qfreeblock(b);
    return n;
}

// Failures name their reason on a panel that fits the screen, centred: on
// one line when it fits, else the reason below, broken into lines; no
// character of it is lost, not even of a word longer than a line.
TEST_F(Widgets, FailurePanelsFitTheScreenAndStayCentred)
{
    std::vector<std::string> reasons = {std::string(60, 'x')};
    for (int e = 1; e < 134; e++) reasons.push_back(strerror(e));
    int tall = 0;
    for (const std::string &why : reasons)
        for (const char *what : {"Load failed", "Save failed"}) {
            qcls(7);
            uint64_t t = hl_now();
            failmessage(what, why.c_str());
            EXPECT_GE(hl_now() - t, 2000u);
            int left = 320, right = -1, top = 200, bottom = -1;
            for (int x = 0; x < 320; x++)
                if (pixel(x, 100) != 7) left = std::min(left, x), right = std::max(right, x);
            for (int y = 0; y < 200; y++)
                if (pixel(160, y) != 7) top = std::min(top, y), bottom = std::max(bottom, y);
            ASSERT_GE(left, 0) << why;
            EXPECT_GT(left, 0) << why; // the panel ends short of the screen's edges
            EXPECT_EQ(left + right, 320) << why; // centred on (160, 100)
            EXPECT_LE(top + bottom - 200, 1) << why;
            EXPECT_GE(top + bottom - 200, 0) << why;
            bool wide = (strlen(what) + 2 + why.size()) * 8 > 300;
            EXPECT_EQ(top < 91, wide) << why; // more lines make the panel taller
            tall += wide;
            // the outline, then the face: its 255 pixels are the text's
            EXPECT_EQ(lit(left + 2, top + 2, right - 3, bottom - 3), glyphpixels(std::string(what) + ":" + why)) << why;
            restoremouseshape();
        }
    EXPECT_GT(tall, 10); // "No such file or directory" among them
}

} // namespace
