// The palette editor and the colour commands: blends and copies, the pick
// tool, the colour chooser and the quick colours, the sliders and their
// repeat, palette files (also names that cannot be read), the question
// after a picture with its own palette, and the bank remap.
#include "scratch.h"
#include "tools/palette.h"

namespace {

using namespace ed;

struct Pal : Scratch {
    void SetUp() override
    {
        Scratch::SetUp();
        for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i * 7 % 64);
        qsetpalette(0, 255, palette);
    }
};

// A click on the swatch of colour c, held long enough for the chooser,
// every pass of which waits for three retraces.
std::vector<ev> pick(uint64_t t, int c, int buttons = 1)
{
    int x = swatch(c).x1 + 1, y = swatch(c).y1 + 1;
    return {{t, 'm', x, y}, {t, 'b', buttons, 0}, {t + 60, 'b', 0, 0}};
}

void setrgb(int i, int r, int g, int b) { qsetrgb(i, r, g, b, palette); }
std::vector<int> rgb(int i) { return {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]}; }
std::vector<int> dac(int i)
{
    uint8_t c[3];
    plat_dac_read(i, c);
    return {c[0], c[1], c[2]};
}

TEST_F(Pal, BlendStepsByTheCountOfEntriesAndStopsShortOfTheLast)
{
    struct {
        int lo, hi;
        std::vector<int> from, to;
        std::vector<std::vector<int>> between;
    } cases[] = {
        {0, 3, {0, 0, 0}, {63, 63, 63}, {{15, 15, 15}, {31, 31, 31}}},
        {0, 4, {0, 0, 0}, {40, 40, 40}, {{8, 8, 8}, {16, 16, 16}, {24, 24, 24}}},
        {10, 13, {63, 0, 20}, {0, 63, 20}, {{47, 15, 20}, {31, 31, 20}}}, // falling, rising, flat
    };
    for (auto &c : cases)
        for (int reversed = 0; reversed < 2; reversed++) {
            setrgb(c.lo, c.from[0], c.from[1], c.from[2]);
            setrgb(c.hi, c.to[0], c.to[1], c.to[2]);
            std::vector<unsigned char> before(palette, palette + 768);
            if (reversed) blendcol(c.hi, c.lo);
            else blendcol(c.lo, c.hi);
            for (size_t k = 0; k < c.between.size(); k++) EXPECT_EQ(rgb(c.lo + 1 + (int)k), c.between[k]) << c.lo;
            EXPECT_EQ(rgb(c.lo), c.from);
            EXPECT_EQ(rgb(c.hi), c.to);
            EXPECT_EQ(dac(c.lo + 1), c.between[0]);
            // nothing outside the range
            EXPECT_EQ(memcmp(palette, before.data(), 3 * c.lo), 0);
            EXPECT_EQ(memcmp(palette + 3 * c.hi + 3, before.data() + 3 * c.hi + 3, 765 - 3 * c.hi), 0);
        }
    std::vector<unsigned char> before(palette, palette + 768);
    blendcol(5, 5);
    blendcol(5, 6);
    copycol(7, 7);
    EXPECT_EQ(std::vector<unsigned char>(palette, palette + 768), before);
    copycol(9, 200);
    EXPECT_EQ(rgb(200), rgb(9));
    EXPECT_EQ(dac(200), rgb(9));
}

TEST_F(Pal, PickToolTakesTheCellUnderThePressInTheWindow)
{
    spr[10][20] = 77;
    spr[0][0] = 5;
    sx = 11, sy = 21, rx = 30, ry = 40; // a 20 x 20 window from buffer cell (10, 20)
    drawsprite();
    struct {
        int x, y, buttons, col, col2;
    } cases[] = {{3, 3, 1, 77, 0}, {3, 3, 2, 77, 77}, {-1, -1, 1, 77, 77}, {6 * 3 + 1, 0, 1, 0, 77}};
    for (auto &c : cases) {
        px = (int16_t)c.x, py = (int16_t)c.y, pbut = (int16_t)c.buttons;
        which();
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(col2, c.col2);
    }
    EXPECT_EQ(pixel(inner(COLOURBOX[0]).x1, inner(COLOURBOX[0]).y1), 0); // the left box shows col
    EXPECT_EQ(pixel(inner(COLOURBOX[1]).x1, inner(COLOURBOX[1]).y1), 77);
}

TEST_F(Pal, ChooserPadsTheNumberAndAnswersOnlyForTheLeftButton)
{
    // over colour 255, then colour 7: the field shows "7" and blanks
    play(std::vector<ev>{{5, 'm', swatch(255).x1 + 1, swatch(255).y1 + 1}} + pick(50, 7));
    EXPECT_EQ(choosecolor(42, 80), 7);
    bool lit = false;
    for (int y = 80; y < 88; y++)
        for (int x = 50; x < 66; x++) lit |= pixel(x, y) != 0;
    EXPECT_FALSE(lit);
    EXPECT_EQ(pixel(20, 2), 7); // the bar shows the colour
    EXPECT_EQ(in_color_box, 0);
    play(pick(10, 255, 2));
    EXPECT_EQ(choosecolor(42, 80), -1);
}

TEST_F(Pal, QuickColourPickedFromAnyScreenPixel)
{
    qsetcolor(123);
    qputpixel(250, 40);
    // a right click cancels: the slot keeps its colour and is repainted
    play({{5, 'm', 250, 40}, {20, 'b', 2, 0}, {50, 'b', 0, 0}});
    quickpick(3);
    EXPECT_EQ(excol[3], 3);
    const place q = inner(quickslot(3));
    EXPECT_EQ(pixel(q.x1, q.y1), 3);
    EXPECT_EQ(col2, 0);
    play({{5, 'm', 250, 40}, {20, 'b', 1, 0}, {50, 'b', 0, 0}});
    quickpick(3);
    EXPECT_EQ(excol[3], 123);
    EXPECT_EQ(pixel(q.x1, q.y1), 123);
    EXPECT_EQ(pixel(q.x2, q.y2), 123);
    EXPECT_EQ(pixel(inner(COLOURBOX[1]).x1, inner(COLOURBOX[1]).y1), 0); // the right colour's box is back to col2
}

// The palette editor on colour 5, with clicks from time 10 and Exit after.
void edit(std::vector<ev> evs, uint64_t exit_at)
{
    drawc = 5;
    play(evs + click(exit_at, 60, 117));
    editcol();
}

TEST_F(Pal, SlidersStayWithinZeroToSixtyThree)
{
    struct {
        int start;
        std::vector<ev> evs;
        int want;
    } cases[] = {
        {0, click(10, 25, 20), 0},                                                      // left arrow at 0
        {63, click(10, 104, 20), 63},                                                   // right arrow at 63
        {30, click(10, 104, 20) + click(100, 104, 20) + click(200, 25, 20), 31},        // up, up, down
        {30, {{10, 'm', 62, 20}, {20, 'b', 1, 0}, {30, 'm', 200, 20}, {60, 'b', 0, 0}}, 63}, // knob dragged right
        {30, {{10, 'm', 62, 20}, {20, 'b', 1, 0}, {30, 'm', 0, 20}, {60, 'b', 0, 0}}, 0},    // and left
    };
    for (auto &c : cases) {
        setrgb(5, c.start, 9, 9);
        edit(c.evs, 400);
        EXPECT_EQ(val[1], c.want) << c.start;
        EXPECT_EQ(rgb(5), (std::vector<int>{c.want, 9, 9}));
        EXPECT_EQ(dac(5), rgb(5));
    }
}

// When val[1] changed while the right arrow of R was held.
std::vector<uint64_t> &changes()
{
    static std::vector<uint64_t> c;
    return c;
}

TEST_F(Pal, HeldRightButtonRepeatsFasterAndReleaseResetsThePause)
{
    setrgb(5, 0, 0, 0);
    changes().clear();
    watch() = [] {
        static int last = -1;
        if (val[1] != last) changes().push_back(hl_now());
        last = val[1];
    };
    edit({{10, 'm', 104, 20}, {20, 'b', 2, 0}, {20 + 300, 'b', 0, 0}, {400, 'b', 2, 0}, {400 + 100, 'b', 0, 0}}, 600);
    ASSERT_GE(changes().size(), 12u);
    // one poll of 1 ms between the repeats: pauses of 40, 39, 38, ... ms
    std::vector<uint64_t> gaps;
    for (size_t i = 1; i < changes().size(); i++) gaps.push_back(changes()[i] - changes()[i - 1]);
    EXPECT_EQ(std::vector<uint64_t>(gaps.begin() + 1, gaps.begin() + 8), (std::vector<uint64_t>{41, 40, 39, 38, 37, 36, 35}));
    // held again after the release: 40 ms once more
    size_t second = 0;
    for (size_t i = 0; i < gaps.size(); i++)
        if (gaps[i] > 60) second = i + 1;
    ASSERT_GT(second, 0u);
    ASSERT_LT(second, gaps.size());
    EXPECT_EQ(gaps[second], 41u);
    EXPECT_EQ(val[1], (int)changes().size() - 1);
}

TEST_F(Pal, TheRepeatEndsWhenTheHeldButtonMovesOntoAnotherButton)
{
    // R's right arrow held, then the held button onto Set: the chooser
    // waits for its colour as any waiting state, with polls that idle
    setrgb(5, 0, 0, 0);
    static int busy;
    static uint64_t from;
    busy = 0;
    from = hl_now() + 300; // the chooser waits from 200 ms until the pick at 400
    watch() = [] { busy |= hl_now() > from && hl_now() < from + 100 && hl_busy(); };
    edit(std::vector<ev>{{10, 'm', 104, 20}, {20, 'b', 2, 0}, {150, 'm', 30, 67}, {200, 'b', 0, 0}} + pick(400, 40), 600);
    EXPECT_FALSE(busy);
    EXPECT_GT(rgb(5)[0], 1); // the arrow did repeat
}

TEST_F(Pal, SetAndCopyChooseFromTheStrip)
{
    setrgb(40, 1, 2, 3);
    setrgb(41, 50, 51, 52);
    // Set colour 40, then Copy from 40 to 41
    edit(click(10, 30, 67) + pick(100, 40) + click(300, 45, 67) + pick(400, 40) + pick(600, 41), 800);
    EXPECT_EQ(rgb(41), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(val[1], 1); // the editor moved on to colour 41, now a copy of 40
    EXPECT_EQ(pixel(20, 2), 0); // Exit redrew the grid
}

TEST_F(Pal, PaletteFilesLoadSaveAndRefuseWhatCannotBeRead)
{
    std::string file(768, '\0');
    for (int i = 0; i < 768; i++) file[i] = (char)(63 - i % 64);
    spit("A.PAL", file);
    std::vector<ev> evs = click(10, 85, 67); // Load palette
    uint64_t t = answer(evs, 100, "A.PAL");
    edit(evs, t + 100);
    EXPECT_EQ(memcmp(palette, file.data(), 3 * 253), 0);
    EXPECT_EQ(rgb(254), (std::vector<int>{45, 45, 45})); // the interface greys
    EXPECT_EQ(dac(100), rgb(100));

    // Save palette: the 768 bytes
    evs = click(10, 100, 67);
    t = answer(evs, 100, "B.PAL");
    edit(evs, t + 100);
    EXPECT_EQ(slurp("B.PAL"), std::string((char *)palette, 768));

    // a name that cannot be read changes nothing (and the program goes on);
    // a save that fails says so and keeps the earlier file
    mkdir("DIR.PAL", 0755);
    spit("RO.PAL", "kept");
    chmod("RO.PAL", 0444);
    std::vector<unsigned char> before(palette, palette + 768);
    for (const char *name : {"NONE.PAL", "DIR.PAL"}) {
        evs = click(10, 85, 67);
        t = answer(evs, 100, name);
        edit(evs, t + 2500);
        EXPECT_EQ(std::vector<unsigned char>(palette, palette + 768), before) << name;
    }
    static int panel;
    panel = 0;
    watch() = [] { panel |= pixel(160, 93) == 254 && pixel(40, 93) == 254; };
    evs = click(10, 100, 67);
    t = answer(evs, 100, "RO.PAL");
    edit(evs, t + 2500);
    EXPECT_EQ(slurp("RO.PAL"), "kept");
    EXPECT_TRUE(panel); // the message box
}

TEST_F(Pal, PictureQuestionUsesThePaletteButEntry255OrRemapsThePicture)
{
    for (int i = 0; i < 768; i++) palr[i] = (unsigned char)(i % 3 == 0 ? 63 - i / 12 : 0);
    coverscreen();
    // Use Palette, colour lock on: entries 0 to 254 from the picture
    coloroff = 1;
    std::vector<int> last = rgb(255);
    play(click(10, 60, 10));
    askremap();
    EXPECT_EQ(memcmp(palette, palr, 765), 0);
    EXPECT_EQ(rgb(255), last);
    EXPECT_EQ(dac(7), rgb(7));

    // Remap PIC, lock off: the picture moves to the nearest colours, the
    // palette keeps its own, with the interface colours
    coloroff = 0;
    for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i * 5 % 64);
    std::vector<unsigned char> mine(palette, palette + 768);
    qsetscreen(clipboard);
    qcls(9);
    qnormscreen();
    block one = qallocblock(1, 1);
    one[4] = 9;
    qremap(palr, one, palette);
    int want = one[4];
    ASSERT_NE(want, 9); // the remap changes the picture
    qfreeblock(one);
    play(click(10, 60, 25));
    askremap();
    EXPECT_EQ(clipboard[4], want);
    EXPECT_EQ(clipboard[4 + 63999], want);
    EXPECT_EQ(memcmp(palette + 6, mine.data() + 6, 3 * 251), 0); // 2 to 252
    EXPECT_EQ(rgb(1), (std::vector<int>{63, 63, 63}));
    EXPECT_EQ(rgb(253), (std::vector<int>{60, 60, 60}));
}

TEST_F(Pal, BankRemapSkipsEmptySlotsAndTakesTheNewPalette)
{
    std::string file(768, '\0');
    for (int i = 0; i < 256; i++) file[3 * i] = (char)(63 - i / 4); // reds falling
    spit("R.PAL", file);
    setrgb(20, 63, 0, 0);
    sprites[3] = pattern(2, 1, 20);
    sprites[1999] = pattern(1, 1, 20);
    spr[0][0] = 20;
    std::vector<ev> evs;
    answer(evs, 100, "R.PAL");
    play(evs);
    remap_sprites();
    EXPECT_EQ(sprites[3][4], 0);   // (63, 0, 0) is entry 0 of the new palette
    EXPECT_EQ(sprites[1999][4], 0);
    EXPECT_EQ(sprites[0], nullptr);
    EXPECT_EQ(spr[0][0], 20);      // the work buffer keeps its numbers
    EXPECT_EQ(memcmp(palette, file.data(), 768), 0);
    EXPECT_EQ(dac(4), rgb(4));

    // a palette file that is not there: nothing changes
    evs.clear();
    answer(evs, 100, "GONE.PAL");
    play(evs);
    remap_sprites();
    EXPECT_EQ(sprites[3][4], 0);
    EXPECT_EQ(memcmp(palette, file.data(), 768), 0);
}

} // namespace
