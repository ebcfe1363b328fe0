// Free rotation: the tables, the angle steps of One Frame, the frames it
// stores, and the series of Multiple Frames over a range of slots.
#include "tooltest.h"
#include "tools/turns.h"
#include "tools/rotation.h"

namespace {

using namespace ed;

struct Rota : ::testing::Test {
    void SetUp() override
    {
        fresh();
        if (!polygon_buffer_size) qinitpoly(200);
        startrot = 1;
        endrot = 10;
    }
    void TearDown() override { fresh(); }
};

// A press of 2 ms at (x, y) from time t: shorter than a retrace, so a
// repeating button acts once.
std::vector<ev> tap(uint64_t t, int x, int y, int buttons = 1)
{
    return {{t, 'm', x, y}, {t + 1, 'b', buttons, 0}, {t + 3, 'b', 0, 0}};
}

// Places of the menu and of One Frame's strip.
const int ONEFRAME[2] = {160, 55}, MULTIPLE[2] = {160, 145}, DONE[2] = {160, 165};
const int MINUS = 5, ANGLE = 27, PLUS = 49, STORE = 77, QUIT = 117;

// Runs the command while `evs` play; the panel has hidden the cursor.
void turn(std::vector<ev> evs)
{
    play(evs);
    moff();
    rotatefreehand();
    mon();
    hl_on_tick(nullptr);
}

// One Frame: the clicks on the strip, given as x positions of taps, then
// DONE or QUIT.
void oneframe(std::vector<int> xs, int last = STORE)
{
    std::vector<ev> e = click(50, ONEFRAME[0], ONEFRAME[1]);
    uint64_t t = 200;
    for (int x : xs) e = e + tap(t += 100, x, 5);
    turn(e + click(t + 100, last, 5));
}

// An image whose colours tell every pixel apart: w x h at (x0, y0).
void picture(int x0, int y0, int w, int h)
{
    memset(spr, 0, sizeof spr);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) spr[x0 + x][y0 + y] = (unsigned char)(1 + (x * 13 + y * 7) % 250);
    shown();
}

// The pixel of slot k's sprite.
int at(int k, int x, int y) { return sprites[k][4 + y * qgetblockwidth(sprites[k]) + x]; }

TEST_F(Rota, TablesTakePiAs3Point1415)
{
    makesin_cos_tables();
    EXPECT_EQ(scmade, 1);
    struct {
        int32_t *table;
        int i, want;
    } cases[] = {{rsin, 90, 1023}, {rcos, 0, 1024}, {rcos, 180, -1023}, {rsin, 270, -1023}, {rsin, 30, 511},
                 {rcos, 60, 512},  {rsin, 45, 724}, {rcos, 45, 724},    {rcos, 90, 0},      {rsin, 180, 0},
                 {rcos, 270, 0}};
    for (auto &c : cases) EXPECT_EQ(c.table[c.i], c.want) << (c.table == rsin ? "rsin " : "rcos ") << c.i;
    // the corners turn clockwise on the screen, negative products rounding down
    rpt[0] = {118, 58, 0, 0};
    rpt[2] = {201, 141, 0, 0};
    rotatepoly(160, 100, 90);
    EXPECT_EQ(rpt2[0].x, 201);
    EXPECT_EQ(rpt2[0].y, 58);
    EXPECT_EQ(rpt2[2].x, 119);
    EXPECT_EQ(rpt2[2].y, 140);
    EXPECT_EQ(rpt2[2].sx, 83);
    EXPECT_EQ(rpt2[1].sy, 0);
}

// The work image turned clockwise a quarter, as three quarter turns do:
// every pixel where that puts it, once, with one shift for all.
TEST_F(Rota, OneFrameAtNinetyDegreesMovesEveryPixelAsThreeQuarterTurnsDo)
{
    picture(3, 5, 20, 12);
    snum = 4;
    oneframe({ANGLE});
    ASSERT_NE(sprites[4], nullptr);
    EXPECT_EQ(qgetblockwidth(sprites[4]), 64);
    EXPECT_EQ(qgetblockheight(sprites[4]), 64);
    // the image as the command centres it, turned by three quarter turns
    picture(22, 26, 20, 12); // 267 - 19 / 2 = 258 -> column 22; 33 - 11 / 2 = 28 -> row 26
    for (int i = 0; i < 3; i++) {
        rotate();
        getfromscreen();
    }
    int dx = 99, dy = 99, found = 0, wrong = 0;
    for (int x = 0; x < 64 && !found; x++)
        for (int y = 0; y < 64 && !found; y++)
            if (spr[x][y]) {
                for (int X = 0; X < 64 && !found; X++)
                    for (int Y = 0; Y < 64 && !found; Y++)
                        if (at(4, X, Y) == spr[x][y]) dx = X - x, dy = Y - y, found = 1;
            }
    ASSERT_TRUE(found);
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            int X = x + dx, Y = y + dy;
            int want = X >= 0 && X < 64 && Y >= 0 && Y < 64 ? spr[x][y] : 0;
            if (want) wrong += at(4, X, Y) != want;
        }
    EXPECT_EQ(wrong, 0) << "shift " << dx << "," << dy;
    // where the turned square's edges and the box (127,67)-(190,130) put it
    EXPECT_EQ(dx, 2);
    EXPECT_EQ(dy, 2);
}

TEST_F(Rota, TheAngleStepsByTheButtons)
{
    picture(10, 10, 30, 30);
    // the angle box jumps a quarter at a time and wraps; the result of
    // each is the frame of 90 degrees more
    snum = 1;
    oneframe({ANGLE});
    snum = 2;
    oneframe({ANGLE, ANGLE, ANGLE, ANGLE, ANGLE}); // 90 180 270 0 90
    EXPECT_EQ(memcmp(sprites[1], sprites[2], 64 * 64 + 4), 0);
    snum = 3;
    oneframe({MINUS, PLUS}); // 359 then 0
    snum = 4;
    oneframe({});
    EXPECT_EQ(memcmp(sprites[3], sprites[4], 64 * 64 + 4), 0);
    EXPECT_NE(memcmp(sprites[1], sprites[4], 64 * 64 + 4), 0); // 90 is not 0
    snum = 5;
    oneframe({MINUS, ANGLE}); // 359 + 90 -> 360 -> 0
    EXPECT_EQ(memcmp(sprites[4], sprites[5], 64 * 64 + 4), 0);
    // the right button: 2 a poll; a turn of 358 is 2 back from 0
    snum = 6;
    play(click(50, ONEFRAME[0], ONEFRAME[1]) + tap(300, MINUS, 5, 2) + click(400, STORE, 5));
    rotatefreehand();
    snum = 7;
    oneframe({MINUS, MINUS});
    EXPECT_EQ(memcmp(sprites[6], sprites[7], 64 * 64 + 4), 0);
    // QUIT stores nothing
    snum = 8;
    oneframe({ANGLE}, QUIT);
    EXPECT_EQ(sprites[8], nullptr);
    EXPECT_EQ(mdrv.shown, 0);
}

// The stored frame of a series at angle a equals a One Frame at trunc(a).
TEST_F(Rota, MultipleFramesSpreadAFullTurnOverTheSlots)
{
    picture(0, 0, 64, 64); // the frames' box is the whole 64 x 64 around the centre
    startrot = 1;
    endrot = 7;
    turn(click(50, MULTIPLE[0], MULTIPLE[1]));
    EXPECT_EQ(startrot, 1);
    EXPECT_EQ(endrot, 7);
    const int angles[7] = {0, 51, 102, 154, 205, 257, 308}; // 360 / 7 in steps, truncated
    for (int k = 1; k <= 7; k++) {
        ASSERT_NE(sprites[k], nullptr);
        EXPECT_EQ(qgetblockwidth(sprites[k]), 64);
        EXPECT_EQ(qgetblockheight(sprites[k]), 64);
        // the same frame, drawn here: the image with its border, turned
        block texture = qallocblock(84, 84);
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) texture[4 + (y + 10) * 84 + x + 10] = spr[x][y];
        qcls(0);
        rotatepoly(160, 100, angles[k - 1]);
        qtexturedpoly(rpt2, 4, 0, 0, texture, 0);
        block want = qnewblock(127, 67, 190, 130);
        EXPECT_EQ(memcmp(want, sprites[k], 64 * 64 + 4), 0) << "slot " << k << " at " << angles[k - 1];
        qfreeblock(want);
        qfreeblock(texture);
    }
    EXPECT_EQ(sprites[8], nullptr);
    EXPECT_EQ(sprites[0], nullptr);
}

// No corner of an earlier frame stays in a later one: at 36 degrees the
// square does not reach the box's corner, which the unturned image fills.
TEST_F(Rota, EachFrameStartsOnACleanWorkArea)
{
    picture(0, 0, 64, 64);
    turn(click(50, MULTIPLE[0], MULTIPLE[1]));
    EXPECT_NE(at(1, 1, 2), 0);
    EXPECT_EQ(at(2, 1, 2), 0);
}

// End below Start: the frames run anticlockwise from End up to Start, and
// the two values are shown as they were next time.
TEST_F(Rota, ABackwardSeriesTurnsTheOtherWay)
{
    picture(20, 5, 24, 50);
    turn(click(50, MULTIPLE[0], MULTIPLE[1]));
    std::vector<std::vector<unsigned char>> forward;
    for (int k = 1; k <= 10; k++) forward.emplace_back(sprites[k], sprites[k] + qgetblockwidth(sprites[k]) * qgetblockheight(sprites[k]) + 4);
    size_t size = forward[0].size();
    for (auto &f : forward) EXPECT_EQ(f.size(), size); // ten frames of one size
    startrot = 10;
    endrot = 1;
    turn(click(50, MULTIPLE[0], MULTIPLE[1]));
    EXPECT_EQ(startrot, 10);
    EXPECT_EQ(endrot, 1);
    for (int k = 1; k <= 10; k++) {
        int mirror = k == 1 ? 1 : 12 - k; // 0, 324, 288 ... = the forward frames of 0, 324, 288 ...
        EXPECT_EQ(memcmp(forward[mirror - 1].data(), sprites[k], size), 0) << "slot " << k;
    }
    // Start = End: one frame, unturned, as large as the picture
    startrot = endrot = 30;
    turn(click(50, MULTIPLE[0], MULTIPLE[1]));
    ASSERT_EQ(qgetblockwidth(sprites[30]), 24);
    ASSERT_EQ(qgetblockheight(sprites[30]), 50);
    int wrong = 0;
    for (int x = 0; x < 24; x++)
        for (int y = 0; y < 50; y++) wrong += at(30, x, y) != spr[20 + x][5 + y];
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(sprites[31], nullptr);
}

TEST_F(Rota, TheSteppersKeepStartAndEndWithinTheBank)
{
    picture(10, 10, 5, 5);
    struct {
        std::vector<ev> evs;
        int start, end;
    } cases[] = {
        {click(50, 188, 95) + click(150, 188, 95) + click(250, 134, 125), 3, 9},
        {click(50, 134, 95) + click(150, 134, 95), 0, 10},
        {{{50, 'm', 188, 125}, {51, 'b', 2, 0}, {400, 'b', 0, 0}}, 1, 2000}, // right: 2 a retrace, up to the last slot
        {{{50, 'm', 134, 95}, {51, 'b', 2, 0}, {90, 'b', 0, 0}}, 0, 10},
    };
    for (auto &c : cases) {
        startrot = 1;
        endrot = c.end == 2000 ? 1990 : 10;
        turn(c.evs + click(2000, DONE[0], DONE[1]));
        EXPECT_EQ(startrot, c.start);
        EXPECT_EQ(endrot, c.end);
    }
    for (int k = 0; k <= 2000; k++) ASSERT_EQ(sprites[k], nullptr);
}

// A picture that does not span two columns and two rows opens no menu.
TEST_F(Rota, ALineOrNothingIsNotTurned)
{
    for (int kind = 0; kind < 3; kind++) {
        memset(spr, 0, sizeof spr);
        if (kind == 1) memset(spr[7], 5, 64); // one column
        if (kind == 2)
            for (int x = 0; x < 64; x++) spr[x][9] = 5; // one row
        shown();
        std::vector<unsigned char> screen(plat_vram(), plat_vram() + 64000);
        uint64_t t0 = hl_now();
        turn({});
        EXPECT_EQ(hl_now(), t0);
        EXPECT_EQ(memcmp(screen.data(), plat_vram(), 64000), 0);
    }
}

// The menu is shown with the cursor, and the screen comes back after it.
TEST_F(Rota, TheMenuComesAndGoes)
{
    picture(10, 10, 5, 5);
    erasecross();
    std::vector<unsigned char> screen(plat_vram(), plat_vram() + 64000);
    drawcross();
    static int panel, shown, polls;
    panel = polls = 0;
    watch() = [] {
        if (++polls != 40) return;
        panel = pixel(71, 31) == 254 && pixel(250, 180) == 255 && pixel(69, 29) == 0; // the raised panel
        shown = mdrv.shown;
    };
    turn(click(50, DONE[0], DONE[1]));
    EXPECT_TRUE(panel);
    EXPECT_EQ(shown, 0);
    erasecross();
    EXPECT_EQ(memcmp(screen.data(), plat_vram(), 64000), 0);
    EXPECT_EQ(mouse.buttons, 0);
}

} // namespace
