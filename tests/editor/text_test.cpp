// The text tool: typing onto the picture, Backspace putting the picture
// back, Enter by the height of the line's first character, extended keys,
// the menu's buttons and fonts that cannot be loaded.
#include "scratch.h"
#include "tools/text.h"

namespace {

using namespace ed;

int picture(int x, int y) { return (x + y) % 2 ? 40 : 41; }

// A QFN font in which character c is a solid w x h block for the sizes
// given, and every other character 0 x 0.
std::string qfn(std::vector<std::vector<int>> glyphs)
{
    std::string f = "QMX Font File  ";
    f += std::string(2, '\0');
    uint16_t at[128] = {};
    for (int c = 0; c < 128; c++) {
        int w = 0, h = 0;
        for (auto &g : glyphs)
            if (g[0] == c) w = g[1], h = g[2];
        at[c] = (uint16_t)f.size();
        f += {(char)w, 0, (char)h, 0};
        for (int r = 0; r < h; r++)
            for (int b = 0; b < (w + 7) / 8; b++) {
                int bits = std::min(8, w - 8 * b);
                f += (char)(0xFF00 >> bits & 0xFF);
            }
    }
    f[15] = (char)(f.size() & 255);
    f[16] = (char)(f.size() >> 8);
    for (uint16_t o : at) f += {(char)(o & 255), (char)(o >> 8)};
    return f;
}

struct TextTool : Scratch {
    void SetUp() override
    {
        Scratch::SetUp();
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) clipboard[4 + y * 320 + x] = (unsigned char)picture(x, y);
        coverscreen();
        col = 9;
    }
    void TearDown() override
    {
        qfreefont(textfont);
        textfont = nullptr;
        Scratch::TearDown();
    }
};

// The picture with characters drawn over it in colour 9, mode 0.
std::vector<uint8_t> expected(std::vector<std::pair<int, std::vector<int>>> chars, qmxfont font = nullptr)
{
    block b = qallocblock(320, 200);
    memcpy(b + 4, clipboard + 4, 64000);
    qsetscreen(b);
    qtextcolor(9);
    qtexttransparent(0);
    for (auto &c : chars) qoutchar(c.first, c.second[0], c.second[1], font);
    qnormscreen();
    std::vector<uint8_t> v(b + 4, b + 4 + 64000);
    qfreeblock(b);
    return v;
}
std::vector<uint8_t> pic() { return std::vector<uint8_t>(clipboard + 4, clipboard + 4 + 64000); }

// Type Text, a left click at (x, y), the keys, Escape, then Exit.
std::vector<ev> typing(int x, int y, std::vector<int> keys)
{
    std::vector<ev> evs = click(10, 150, 125) + click(100, x, y);
    uint64_t t = 200;
    for (int k : keys) evs.push_back({t += 20, 'k', k, 0});
    evs.push_back({t += 20, 'k', ESC, 0});
    return evs + click(t + 100, 150, 140);
}

enum { UP = 0x4800 };

TEST_F(TextTool, BackspacePutsThePictureBackAndExtendedKeysTypeTheirSecondCode)
{
    struct {
        std::vector<int> keys;
        std::vector<std::pair<int, std::vector<int>>> want;
    } cases[] = {
        {{'A', 'B', BKSP, 'C'}, {{'A', {100, 50}}, {'C', {108, 50}}}}, // "AC", no trace of B
        {{BKSP, 'A'}, {{'A', {100, 50}}}},                            // nothing to take back
        {{'A', 13, 'B'}, {{'A', {100, 50}}, {'B', {100, 58}}}},       // Enter: 8 down, back to the start
        {{13, 'B'}, {{'B', {100, 58}}}},                              // also on an empty line
        {{UP, 0x8000}, {{'H', {100, 50}}}},                         // the up arrow types H; scan code 128 nothing
    };
    for (auto &c : cases) {
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) clipboard[4 + y * 320 + x] = (unsigned char)picture(x, y);
        std::vector<uint8_t> want = expected(c.want);
        hl_buttons(0);
        play(typing(100, 50, c.keys));
        textoptions();
        EXPECT_TRUE(pic() == want) << c.keys[0];
        EXPECT_EQ(memcmp(plat_vram(), background + 4, 320 * 60), 0); // the main screen above the menu
    }
}

TEST_F(TextTool, EnterMovesByTheFirstCharacterOfTheLine)
{
    spit("F.QFN", qfn({{'A', 6, 5}, {'B', 10, 12}, {'C', 3, 3}}));
    // Load Font, then: "AB" Enter "C" Enter Enter "C"
    std::vector<ev> evs = click(10, 150, 95);
    answer(evs, 100, "F.QFN");
    play(evs + click(500, 150, 140));
    textoptions();
    ASSERT_NE(textfont, nullptr);
    std::vector<uint8_t> want = expected({{'A', {20, 30}}, {'B', {26, 30}}, {'C', {20, 35}}, {'C', {20, 38 + 12}}}, textfont);
    hl_buttons(0);
    play(typing(20, 30, {'A', 'B', 13, 'C', 13, 13, 'C'}));
    textoptions();
    EXPECT_TRUE(pic() == want);

    // Default Font: the built-in one again
    hl_buttons(0);
    play(click(10, 150, 110) + click(100, 150, 140));
    textoptions();
    EXPECT_EQ(textfont, nullptr);
}

TEST_F(TextTool, TypingAtTheEdgeAndFontsThatCannotBeLoaded)
{
    // characters past the right edge are clipped; taking them back reads
    // nothing beyond the picture
    std::vector<uint8_t> want = expected({{'W', {312, 192}}});
    play(typing(312, 192, {'W', 'X', 'Y', BKSP, BKSP}));
    textoptions();
    EXPECT_TRUE(pic() == want);

    // a right click after Type Text types nothing
    hl_buttons(0);
    std::vector<uint8_t> before = pic();
    play(click(10, 150, 125) + click(100, 50, 50, 2) + std::vector<ev>{{200, 'k', 'Q', 0}} + click(300, 150, 140));
    textoptions();
    EXPECT_TRUE(pic() == before);
    while (plat_kbhit()) plat_getkey();

    // a folder or a missing file as the font: the built-in font, and on
    mkdir("DIR.QFN", 0755);
    for (const char *name : {"DIR.QFN", "NONE.QFN"}) {
        spit("OK.QFN", qfn({{'A', 4, 4}}));
        hl_buttons(0);
        std::vector<ev> evs = click(10, 150, 95);
        uint64_t t = answer(evs, 100, "OK.QFN");
        evs = evs + click(t + 100, 150, 95);
        answer(evs, t + 200, name);
        play(evs + click(t + 600, 150, 140));
        textoptions();
        EXPECT_EQ(textfont, nullptr) << name;
    }
}

} // namespace
