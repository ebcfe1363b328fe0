// Quarter turns, mirrors and erase of the whole buffer; trim and shrink of
// the bank's sprites, the empty-sprite question and the panel's commands.
#include "tooltest.h"
#include "tools/turns.h"
#include "tools/trim.h"

namespace {

using namespace ed;

struct Manip : ::testing::Test {
    void SetUp() override { fresh(); }
    void TearDown() override { fresh(); }
};

typedef unsigned char image[64][64];

// A transform as the panel runs it: the new image read back, the frame.
void run(void (*fn)())
{
    erasecross();
    fn();
    getfromscreen();
    drawcross();
}

TEST_F(Manip, FourTurnsOrTwoMirrorsGiveTheBufferBack)
{
    patterned();
    setwindow(5, 9, 30, 20);
    image start;
    memcpy(start, spr, sizeof spr);
    struct {
        void (*fn)();
        int times;
    } cases[] = {{rotate, 4}, {hflip, 2}, {vflip, 2}};
    for (auto &c : cases) {
        for (int i = 0; i < c.times; i++) {
            run(c.fn);
            EXPECT_EQ(screenerrors(), 0);
            EXPECT_EQ(memcmp(start, spr, sizeof spr) == 0, i == c.times - 1);
        }
        EXPECT_EQ(sx, 5);
        EXPECT_EQ(ry, 20);
    }
}

// A 16 x 16 square in the top-left corner: where each transform puts it.
TEST_F(Manip, TransformsTurnTheWholeBufferAboutItsCentre)
{
    struct {
        void (*fn)();
        int x0, y0;
    } cases[] = {{rotate, 0, 48}, {hflip, 48, 0}, {vflip, 0, 48}};
    for (auto &c : cases) {
        memset(spr, 0, sizeof spr);
        for (int x = 0; x < 16; x++)
            for (int y = 0; y < 16; y++) spr[x][y] = (unsigned char)(1 + (x + 16 * y) % 255);
        shown();
        run(c.fn);
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) {
                bool in = x >= c.x0 && x < c.x0 + 16 && y >= c.y0 && y < c.y0 + 16;
                ASSERT_EQ(spr[x][y] != 0, in) << x << "," << y;
            }
    }
    // the quarter turn is anticlockwise: the top-right corner goes to the
    // top-left
    memset(spr, 0, sizeof spr);
    spr[63][0] = 9;
    shown();
    run(rotate);
    EXPECT_EQ(spr[0][0], 9);
}

TEST_F(Manip, EraseClearsTheWholeBufferAndKeepsTheWindow)
{
    patterned();
    setwindow(3, 4, 10, 12);
    erasecross();
    erasedata();
    drawcross();
    static const image zero = {};
    EXPECT_EQ(memcmp(zero, spr, sizeof spr), 0);
    EXPECT_EQ(screenerrors(), 0);
    EXPECT_EQ(rx, 10);
}

//----------------------------------------------------------------------------
// Trim and shrink
//----------------------------------------------------------------------------

// A w x h block of colour 0 with pixels of colour c at the given places.
block sprite(int w, int h, std::vector<std::pair<int, int>> on, int c = 7)
{
    block b = qallocblock(w, h);
    for (auto p : on) b[4 + p.second * w + p.first] = (unsigned char)c;
    return b;
}

// "W x H" of slot k, and where its first pixel of colour 7 lies.
std::string shape(int k)
{
    block b = sprites[k];
    if (!b) return "empty";
    int w = qgetblockwidth(b), h = qgetblockheight(b);
    std::string s = std::to_string(w) + "x" + std::to_string(h);
    for (int i = 0; i < w * h; i++)
        if (b[4 + i] == 7) return s + " at " + std::to_string(i % w) + "," + std::to_string(i / w);
    return s;
}

TEST_F(Manip, TrimAndShrinkCutTheSpriteToItsPixels)
{
    struct {
        int w, h;
        std::vector<std::pair<int, int>> on;
        void (*fn)(int);
        const char *want;
    } cases[] = {
        {20, 10, {{4, 2}}, trimspr, "5x3 at 4,2"},
        {20, 10, {{4, 2}}, shrinkspr, "16x8 at 0,0"},
        {5, 3, {{4, 2}}, shrinkspr, "1x1 at 0,0"},
        {20, 10, {{19, 9}, {3, 3}}, trimspr, "20x10 at 3,3"},   // last column and row used
        {20, 10, {{0, 0}, {13, 5}}, shrinkspr, "20x10 at 0,0"}, // first column and row used
        {64, 64, {{63, 1}, {2, 62}}, trimspr, "64x63 at 63,1"},
        {64, 64, {{63, 1}, {2, 62}}, shrinkspr, "62x63 at 61,0"},
    };
    for (auto &c : cases) {
        snum = 5;
        sprites[5] = sprite(c.w, c.h, c.on);
        c.fn(5);
        EXPECT_EQ(shape(5), c.want) << c.w << "x" << c.h << " " << (c.fn == trimspr ? "trim" : "shrink");
        // the work buffer holds the result, the window its size
        block b = sprites[5];
        int w = qgetblockwidth(b), h = qgetblockheight(b), wrong = 0;
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 64; y++) wrong += spr[x][y] != (x < w && y < h ? b[4 + y * w + x] : 0);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(sx, 1);
        EXPECT_EQ(sy, 1);
        EXPECT_EQ(rx, w);
        EXPECT_EQ(ry, h);
        qfreeblock(sprites[5]);
        sprites[5] = nullptr;
    }
}

// An empty sprite is offered for deletion: CANCEL keeps it, OK empties the
// slot; either way the window becomes 16 x 16 and the buffer empty.
TEST_F(Manip, AnEmptySpriteIsOfferedForDeletion)
{
    static int asked;
    for (void (*fn)(int) : {trimspr, shrinkspr})
        for (int ok : {0, 1}) {
            patterned();
            sprites[12] = qallocblock(20, 10);
            asked = 0;
            watch() = [] { asked |= pixel(45, 94) == 254; }; // the question box is up
            play(click(300, ok ? 100 : 200, 104));
            fn(12);
            hl_on_tick(nullptr);
            watch() = nullptr;
            EXPECT_TRUE(asked);
            EXPECT_EQ(sprites[12] == nullptr, ok == 1);
            EXPECT_EQ(sx, 1);
            EXPECT_EQ(sy, 1);
            EXPECT_EQ(rx, 16);
            EXPECT_EQ(ry, 16);
            static const image zero = {};
            EXPECT_EQ(memcmp(zero, spr, sizeof spr), 0);
            qfreeblock(sprites[12]);
            sprites[12] = nullptr;
        }
}

// The question names the slot.
TEST_F(Manip, TheQuestionNamesTheSlot)
{
    sprites[1234] = qallocblock(3, 3);
    static std::vector<unsigned char> box;
    watch() = [] {
        if (box.empty() && pixel(45, 94) == 254) box.assign(plat_vram() + 80 * 320, plat_vram() + 121 * 320);
    };
    play(click(300, 200, 104));
    trimdelete(1234);
    watch() = nullptr;
    // the same text written where the question writes it
    std::vector<unsigned char> screen(plat_vram(), plat_vram() + 64000);
    qbutt(40, 80, 279, 120);
    qtexttransparent(0);
    qtextcolor(255);
    qouttextxy(50, 85, nullptr, "Sprite 1234 is empty. Delete?");
    qtextcolor(253);
    qouttextxy(49, 84, nullptr, "Sprite 1234 is empty. Delete?");
    int differ = 0;
    for (int y = 84; y < 93; y++)
        for (int x = 49; x < 290; x++) differ += box[(y - 80) * 320 + x] != pixel(x, y);
    EXPECT_EQ(differ, 0);
    memcpy(plat_vram(), screen.data(), 64000);
    EXPECT_NE(sprites[1234], nullptr);
}

TEST_F(Manip, TrimAllChangesOnlyTheSpritesItCanTake)
{
    sprites[0] = sprite(20, 10, {{4, 2}});
    sprites[3] = sprite(70, 10, {{4, 2}});  // too wide: skipped silently
    sprites[4] = qallocblock(8, 8);         // empty: asked, and deleted
    sprites[2000] = sprite(64, 64, {{10, 20}});
    play(click(300, 100, 104) + click(700, 100, 104));
    trimall();
    hl_on_tick(nullptr);
    EXPECT_EQ(shape(0), "5x3 at 4,2");
    EXPECT_EQ(shape(3), "70x10 at 4,2");
    EXPECT_EQ(shape(4), "empty");
    EXPECT_EQ(shape(2000), "11x21 at 10,20");
    EXPECT_EQ(rx, 11); // the work buffer holds the last slot trimmed
    EXPECT_EQ(spr[10][20], 7);
    EXPECT_EQ(mdrv.shown, 0);
    EXPECT_EQ(mouse.buttons, 0);
}

// The commands do nothing on CANCEL; trim names a sprite too large.
TEST_F(Manip, TheCommandsAskFirst)
{
    snum = 7;
    sprites[7] = sprite(20, 10, {{4, 2}});
    play(click(300, 200, 104));
    trimcurrent();
    play(click(300, 200, 104));
    shrinkcurrent();
    play(click(300, 200, 104));
    trimall();
    hl_on_tick(nullptr);
    EXPECT_EQ(shape(7), "20x10 at 4,2");

    qfreeblock(sprites[7]);
    sprites[7] = sprite(65, 10, {{4, 2}});
    static int message;
    message = 0;
    watch() = [] { message |= pixel(160, 100) == 254 && pixel(40, 80) != 254; };
    play(click(300, 100, 104));
    trimcurrent();
    watch() = nullptr;
    hl_on_tick(nullptr);
    EXPECT_TRUE(message);
    EXPECT_EQ(shape(7), "65x10 at 4,2");
    EXPECT_EQ(mdrv.shown, 0);
}

TEST_F(Manip, AFailedAllocationLeavesTheSlotAsItWas)
{
    sprites[5] = sprite(20, 10, {{4, 2}});
    EXPECT_STARVED([] {
        block before = sprites[5];
        trimspr(5);
        if (sprites[5] != before || shape(5) != "20x10 at 4,2") return 1;
        shrinkspr(5);
        return sprites[5] == before && shape(5) == "20x10 at 4,2" ? 0 : 2;
    });
}

} // namespace
