// The grid grab: cells into consecutive slots row by row, cells that do not
// fit (or have no pixels) skipped but counted, the last slot taking the
// rest, the values typed into the dialog, and the View.
#include "scratch.h"
#include "files/grid.h"

namespace {

using namespace ed;

int picture(int x, int y) { return (x * 5 + y * 9) % 250 + 1; }

struct Grid : Scratch {
    int32_t keep[8];
    void SetUp() override
    {
        Scratch::SetUp();
        memcpy(keep, gridvars, sizeof keep);
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) clipboard[4 + y * 320 + x] = (unsigned char)picture(x, y);
        coverscreen(); // as the dispatcher does
    }
    void TearDown() override
    {
        memcpy(gridvars, keep, sizeof keep);
        Scratch::TearDown();
    }
};

// Events that type `digits` into value field i, from time t.
std::vector<ev> field(uint64_t t, int i, const char *digits)
{
    std::vector<ev> evs = click(t, 216, 48 + 11 * i);
    evs.push_back({t + 50, 'k', DEL, 0});
    evs.push_back({t + 60, 'k', DEL, 0});
    uint64_t end = type(evs, t + 70, digits);
    evs.push_back({end + 10, 'k', ENTER, 0});
    return evs;
}

const auto GRAB = [](uint64_t t) { return click(t, 160, 162); };
const auto EXIT = [](uint64_t t) { return click(t, 245, 162); };

TEST_F(Grid, InitialValuesFillTwoHundredAndFortySlotsRowByRow)
{
    snum = 10;
    sprites[250] = pattern(1, 1, 9);
    play(GRAB(10) + EXIT(200));
    sprgrid();
    for (int j = 0; j < 12; j++)
        for (int k = 0; k < 20; k++) {
            block b = sprites[10 + 20 * j + k];
            ASSERT_NE(b, nullptr) << j << "," << k;
            ASSERT_EQ(qgetblockwidth(b), 16);
            ASSERT_EQ(qgetblockheight(b), 16);
            EXPECT_EQ(at(b, 0, 0), picture(16 * k, 16 * j));
            EXPECT_EQ(at(b, 15, 15), picture(16 * k + 15, 16 * j + 15));
        }
    EXPECT_EQ(sprites[9], nullptr);
    EXPECT_EQ(qgetblockwidth(sprites[250]), 1);
}

TEST_F(Grid, CellsThatDoNotFitKeepTheirSlotsButUseThemUp)
{
    struct {
        std::vector<int32_t> vars; // width, height, columns, rows, spacings, offsets
        int start;
        std::vector<int> grabbed; // slot, x, y of each cell grabbed
        std::vector<int> kept;    // slots left as they were
    } cases[] = {
        // spacing 2: cells at 0, 17, 34, ...; columns 18 and 19 (306, 323) do not fit
        {{16, 16, 20, 2, 2, 1, 0, 0}, 0, {0, 0, 0, 17, 289, 0, 20, 0, 16}, {18, 19, 38, 39}},
        // 30 cells from slot 1990: cells 10 to 19 that fit all land in 2000
        {{16, 16, 30, 1, 1, 1, 0, 0}, 1990, {1990, 0, 0, 1999, 144, 0, 2000, 304, 0}, {}},
        // width 0: nothing to grab; with spacing 0 the cells even step left
        {{0, 16, 5, 1, 0, 1, 2, 0}, 0, {}, {0, 1, 2, 3, 4}},
        {{16, 0, 2, 2, 1, 0, 0, 0}, 0, {}, {0, 1, 2, 3}},
        // an offset that puts the whole row below the screen
        {{8, 8, 3, 1, 1, 1, 0, 195}, 0, {}, {0, 1, 2}},
    };
    for (auto &c : cases) {
        qfreesprites(sprites, 0, 2000);
        for (int s : c.kept) sprites[s] = pattern(1, 1, 200);
        memcpy(gridvars, c.vars.data(), sizeof gridvars);
        snum = (int16_t)c.start;
        hl_buttons(0); // Exit returned with the button down
        play(GRAB(10) + EXIT(200));
        sprgrid();
        for (size_t i = 0; i < c.grabbed.size(); i += 3) {
            block b = sprites[c.grabbed[i]];
            ASSERT_NE(b, nullptr) << c.grabbed[i];
            EXPECT_EQ(qgetblockwidth(b), c.vars[0]);
            EXPECT_EQ(at(b, 0, 0), picture(c.grabbed[i + 1], c.grabbed[i + 2])) << c.grabbed[i];
        }
        for (int s : c.kept) {
            ASSERT_NE(sprites[s], nullptr) << s;
            EXPECT_EQ(qgetblockwidth(sprites[s]), 1) << s;
        }
    }
}

TEST_F(Grid, TypedValuesAreCappedAndStay)
{
    play(field(10, 0, "99") + field(300, 3, "2") + field(600, 7, "7") + EXIT(900));
    sprgrid();
    EXPECT_EQ(gridvars[0], 64);
    EXPECT_EQ(gridvars[3], 2);
    EXPECT_EQ(gridvars[7], 7);
    // the field shows what is stored: "64" is drawn over "99"
    qnormscreen();
    gridmenu();
    std::vector<uint8_t> shown = screen();
    hl_buttons(0);
    play(field(10, 0, "64") + EXIT(300));
    sprgrid();
    EXPECT_EQ(screen(), shown);
}

TEST_F(Grid, ViewOutlinesTheCellsOverThePictureUntilAClick)
{
    gridvars[2] = 2, gridvars[3] = 1, gridvars[4] = 3;
    static int outlined;
    // the click that ends the View grabs nothing, also where Grab is hidden
    for (auto [x, y] : {std::pair{5, 5}, {160, 162}}) {
        outlined = 0;
        watch() = [] { outlined |= pixel(0, 0) == 1 && pixel(15, 15) == 1 && pixel(18, 0) == 1 && pixel(16, 1) == picture(16, 1); };
        hl_buttons(0);
        play(click(10, 75, 162) + click(300, x, y) + EXIT(500));
        sprgrid();
        EXPECT_TRUE(outlined) << x;
        EXPECT_EQ(sprites[0], nullptr) << x;
    }
}

} // namespace
