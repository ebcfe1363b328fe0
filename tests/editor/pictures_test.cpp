// The picture menus and the browser: pictures dragged into place, the
// palette question only for formats with a palette, single sprites of any
// size, saves in the five formats and their failures, and the screen the
// menus leave behind.
#include "scratch.h"
#include "files/pictures.h"
#include "tools/palette.h"

namespace {

using namespace ed;

// A w x h picture whose pixels tell where they are.
block picture(int w, int h)
{
    block b = qallocblock(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) b[4 + y * w + x] = (unsigned char)((x + 3 * y) % 250 + 1);
    return b;
}

// A palette of its own for the pictures' files.
std::vector<unsigned char> theirs()
{
    std::vector<unsigned char> p(768);
    for (int i = 0; i < 768; i++) p[i] = (unsigned char)((i * 11 + 5) % 64);
    return p;
}

struct Pics : Scratch {
    void SetUp() override
    {
        Scratch::SetUp();
        for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i % 64);
        qsetpalette(0, 255, palette);
    }
};

TEST_F(Pics, BrowserKeepsALargePictureOverTheScreenAndASmallOneInTheCorner)
{
    struct {
        int w, h;
        std::vector<int> drags; // from x, y to x, y, ...
        int ox, oy;
    } cases[] = {
        {640, 480, {250, 150, 150, 150}, -100, 0},                       // 100 pixels left
        {640, 480, {319, 100, 0, 100, 319, 100, 0, 100}, -320, 0},       // no further than the right edge
        {640, 480, {100, 100, 200, 150}, 0, 0},                          // nor past the left
        {320, 400, {100, 199, 100, 0}, 0, -199},
        {200, 100, {150, 80, 20, 20}, 0, 0},                             // smaller than the screen: stays
    };
    for (auto &c : cases) {
        block pic = picture(c.w, c.h);
        qsetscreen(clipboard);
        qcls(0);
        qnormscreen();
        std::vector<ev> evs;
        uint64_t t = 10;
        for (size_t i = 0; i < c.drags.size(); i += 4, t += 100) {
            evs.push_back({t, 'm', c.drags[i], c.drags[i + 1]});
            evs.push_back({t + 10, 'b', 1, 0});
            evs.push_back({t + 20, 'm', c.drags[i + 2], c.drags[i + 3]});
            evs.push_back({t + 40, 'b', 0, 0});
        }
        play(evs + click(t, 5, 5, 2));
        move_around_pic(pic);
        for (int y : {0, 99, 199})
            for (int x : {0, 150, 319}) {
                int sx = x - c.ox, sy = y - c.oy;
                int want = sx < c.w && sy < c.h ? at(pic, sx, sy) : 0;
                EXPECT_EQ(clipboard[4 + y * 320 + x], want) << c.w << " at " << x << "," << y;
            }
        qfreeblock(pic);
        hl_buttons(0);
    }
    // a key ends the browser too, and is not left for anyone else
    block pic = picture(10, 10);
    play({{10, 'k', 'x', 0}});
    move_around_pic(pic);
    EXPECT_FALSE(plat_kbhit());
    EXPECT_EQ(clipboard[4 + 9 * 320 + 9], at(pic, 9, 9));
    qfreeblock(pic);
}

// The events of the PIC menu's Load PIC (entry 0) or Load Single (2),
// then load entry `entry` with the file `name`; a right click ends the
// browser and `question` answers the palette question; CANCEL leaves.
std::vector<ev> loading(int pic, int entry, const char *name, int question)
{
    std::vector<ev> evs = click(10, 60, 12 + 15 * pic) + click(100, 60, 12 + 15 * entry);
    answer(evs, 200, name);
    uint64_t t = 400;
    if (pic == 0) {
        evs = evs + click(t, 150, 150, 2);
        t += 100;
        if (question) {
            evs = evs + click(t, 60, question == 1 ? 10 : 25);
            t += 100;
        }
    }
    return evs + click(t, 60, 100);
}

TEST_F(Pics, OnlyFormatsWithAPaletteAskTheQuestion)
{
    std::vector<unsigned char> pal = theirs();
    block pic = picture(320, 200);
    ASSERT_EQ(qsavepcx("P.PCX", pic, pal.data()), 0);
    ASSERT_EQ(qsaveblock("P.BLK", pic), 0);
    ASSERT_EQ(qsavepak("P.PAK", pic), 0);
    struct {
        int entry;
        const char *name;
        int question; // 0 none, 1 Use Palette, 2 Remap PIC
    } cases[] = {{0, "P.BLK", 0}, {1, "P.PAK", 0}, {2, "P.PCX", 1}, {2, "P.PCX", 2}};
    for (auto &c : cases) {
        for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i % 64);
        qsetpalette(0, 255, palette);
        std::vector<unsigned char> mine(palette, palette + 768);
        hl_buttons(0);
        play(loading(0, c.entry, c.name, c.question));
        loadsavepic();
        std::string what = c.name + std::to_string(c.question);
        if (c.question == 1) {
            EXPECT_EQ(memcmp(palette + 6, pal.data() + 6, 3 * 251), 0) << what; // 1 is white
            EXPECT_EQ(memcmp(clipboard + 4, pic + 4, 64000), 0) << what;
        } else {
            EXPECT_EQ(memcmp(palette + 6, mine.data() + 6, 3 * 251), 0) << what; // entries 2 to 252
        }
        if (c.question == 2) {
            block want = qallocblock(320, 200);
            memcpy(want + 4, pic + 4, 64000);
            qremap(pal.data(), want, mine.data());
            EXPECT_EQ(memcmp(clipboard + 4, want + 4, 64000), 0) << what;
            qfreeblock(want);
        }
        if (c.question == 0) {
            EXPECT_EQ(memcmp(clipboard + 4, pic + 4, 64000), 0) << what;
        }
        // the interface colours, and the display in step with the palette
        EXPECT_EQ(palette[3 * 1], 63) << what;
        EXPECT_EQ(palette[3 * 254], 45) << what;
        uint8_t rgb[3];
        plat_dac_read(100, rgb);
        EXPECT_EQ(rgb[0], palette[300]) << what;
    }
    qfreeblock(pic);
}

TEST_F(Pics, TheClickThatEndsTheBrowserIsNoPressOnTheLoadMenu)
{
    block first = picture(320, 200), second = picture(200, 100);
    ASSERT_EQ(qsaveblock("A.BLK", first), 0);
    ASSERT_EQ(qsaveblock("B.BLK", second), 0);
    // the right click that places A.BLK lands where the load menu has Load
    // PCX or CANCEL; the menu then loads B.BLK and is left with CANCEL
    for (auto [x, y] : {std::pair{150, 150}, {60, 45}, {60, 100}}) {
        hl_buttons(0);
        std::vector<ev> evs = click(10, 60, 12) + click(100, 60, 12);
        answer(evs, 200, "A.BLK");
        evs = evs + click(500, x, y, 2) + click(700, 60, 12);
        answer(evs, 800, "B.BLK");
        player::current().rescue = {{0, 'b', 0, 0}, {0, 'k', ESC, 0}, {100, 'm', 60, 100}, {100, 'b', 1, 0}, {130, 'b', 0, 0}};
        play(evs + click(1100, 150, 150, 2) + click(1300, 60, 100));
        loadsavepic();
        EXPECT_EQ(player::current().rescued, 0) << x << "," << y;
        player::current().rescue.clear();
        EXPECT_EQ(at(clipboard, 199, 99), at(second, 199, 99)) << x << "," << y;
        EXPECT_EQ(at(clipboard, 200, 100), 0) << x << "," << y;
    }
    qfreeblock(first);
    qfreeblock(second);
}

TEST_F(Pics, LoadSingleKeepsTheSizeAndLeavesTheDisplayPalette)
{
    std::vector<unsigned char> pal = theirs();
    block pic = picture(100, 80);
    ASSERT_EQ(qsavepcx("S.PCX", pic, pal.data()), 0);
    snum = 12;
    sprites[12] = picture(3, 3);
    palette[3 * 253] = 7;
    qsetpalette(0, 255, palette);
    play(loading(2, 2, "S.PCX", 0));
    loadsavepic();
    ASSERT_NE(sprites[12], nullptr);
    EXPECT_EQ(qgetblockwidth(sprites[12]), 100);
    EXPECT_EQ(qgetblockheight(sprites[12]), 80);
    EXPECT_EQ(memcmp(sprites[12] + 4, pic + 4, 8000), 0);
    EXPECT_EQ(memcmp(palr, pal.data(), 768), 0);
    uint8_t rgb[3];
    plat_dac_read(20, rgb);
    EXPECT_EQ(rgb[0], palette[60]);
    EXPECT_EQ(palette[3 * 253], 60); // into the array, not the display
    plat_dac_read(253, rgb);
    EXPECT_EQ(rgb[0], 7);
    qfreeblock(pic);
}

// Save PIC (entry 1) or Save Single (3), then save entry `entry` as name.
std::vector<ev> saving(int pic, int entry, const char *name)
{
    std::vector<ev> evs = click(10, 60, 12 + 15 * pic) + click(100, 60, 12 + 15 * entry);
    answer(evs, 200, name);
    return evs + click(3000, 60, 100); // CANCEL of the PIC menu
}

TEST_F(Pics, SavesWriteEachFormatAndReportFailures)
{
    block pic = picture(320, 200);
    memcpy(clipboard + 4, pic + 4, 64000);
    snum = 4;
    sprites[4] = picture(30, 20);
    const char *names[5] = {"A.BLK", "A.PAK", "A.PCX", "A.CEL", "A.BMP"};
    for (int mode = 0; mode < 2; mode++)
        for (int i = 0; i < 5; i++) {
            std::string name = std::to_string(mode) + names[i];
            play(saving(1 + 2 * mode, i, name.c_str()));
            loadsavepic();
            unsigned char pal[768];
            block back = nullptr;
            switch (i) {
            case 0: back = qloadblock(name.c_str()); break;
            case 1: back = qloadpak(name.c_str()); break;
            case 2: back = qloadpcx(name.c_str(), pal); break;
            case 3: back = qloadcel(name.c_str(), pal); break;
            case 4: back = qloadbmp(name.c_str(), pal); break;
            }
            ASSERT_NE(back, nullptr) << name;
            block want = mode ? sprites[4] : clipboard;
            ASSERT_EQ(qgetblockwidth(back), qgetblockwidth(want)) << name;
            EXPECT_EQ(memcmp(back + 4, want + 4, (size_t)qgetblockwidth(want) * qgetblockheight(want)), 0) << name;
            if (i >= 2) {
                EXPECT_EQ(memcmp(pal, palette, 768), 0) << name;
            }
            qfreeblock(back);
            hl_buttons(0);
        }

    // a file that may not be written: the message, and the file stays
    spit("RO.PCX", "kept");
    chmod("RO.PCX", 0444);
    static int panel;
    panel = 0;
    watch() = [] { panel |= pixel(160, 93) == 254 && pixel(60, 93) == 254; };
    play(saving(1, 2, "RO.PCX"));
    loadsavepic();
    EXPECT_EQ(slurp("RO.PCX"), "kept");
    EXPECT_TRUE(panel);

    // Save Single of an empty slot writes nothing
    qfreeblock(sprites[4]);
    sprites[4] = nullptr;
    play(saving(3, 4, "E.BMP"));
    loadsavepic();
    EXPECT_EQ(slurp("E.BMP"), "<missing>");
    qfreeblock(pic);
}

// The grid area at virtual time `when` (relative to play), for looking at
// what a menu showed while it ran.
std::vector<uint8_t> &seen()
{
    static std::vector<uint8_t> s;
    return s;
}
void lookat(uint64_t when)
{
    static uint64_t at_;
    at_ = hl_now() + when;
    seen().clear();
    watch() = [] {
        if (hl_now() != at_) return;
        for (int y = 1; y <= 130; y++)
            for (int x = 1; x <= 130; x++) seen().push_back((uint8_t)pixel(x, y));
    };
}

TEST_F(Pics, MenusShowTheirOwnButtonsAndLeaveNoOldScreenBehind)
{
    // after a save the PIC menu is drawn again, not the save menu's screen
    std::vector<uint8_t> main = screen();
    play(click(2000, 60, 100));
    lookat(1000);
    loadsavepic();
    std::vector<uint8_t> picmenu = seen();
    ASSERT_EQ(picmenu.size(), 130u * 130u);
    hl_buttons(0);
    std::vector<ev> evs = click(10, 60, 27) + click(100, 60, 42); // Save PIC, Save PCX
    answer(evs, 200, "X.PCX");
    play(evs + click(3000, 60, 100));
    lookat(2000);
    loadsavepic();
    EXPECT_EQ(seen(), picmenu);

    // an older screen in the save area never comes back: CANCEL at once
    qsetscreen(background);
    qcls(77);
    qnormscreen();
    hl_buttons(0);
    play(click(10, 60, 12) + click(200, 60, 100));
    loadsavepic();
    std::vector<uint8_t> now = screen();
    int stale = 0;
    for (int i = 0; i < 64000; i++) stale += now[i] == 77 && main[i] != 77;
    EXPECT_EQ(stale, 0);

    // after the palette question the load menu is back
    std::vector<unsigned char> pal = theirs();
    block pic = picture(20, 20);
    ASSERT_EQ(qsavepcx("Q.PCX", pic, pal.data()), 0);
    hl_buttons(0);
    play(click(10, 60, 12) + click(2000, 60, 100));
    lookat(1000);
    loadsavepic();
    std::vector<uint8_t> loadmenu = seen();
    hl_buttons(0);
    play(loading(0, 2, "Q.PCX", 1) + std::vector<ev>{});
    lookat(570); // after the answer at 500, before CANCEL at 600
    loadsavepic();
    EXPECT_EQ(seen(), loadmenu);
    qfreeblock(pic);
}

} // namespace
