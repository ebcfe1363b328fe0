// The mouse cursor designer: the masks built from two sprites, the source
// text, and the designer's ways out.
#include "edtest.h"
#include "support/files.h"
#include "tools/cursor.h"

#include <array>

namespace {

using namespace ed;
using namespace files;

// SetUp and TearDown both call fresh(), so each test starts from, and leaves behind, the reset
// shared editor state.
struct Cursor : ::testing::Test {
    homedir home;
    void SetUp() override { fresh(); }
    void TearDown() override { fresh(); }
};

// The 32 words makecursor fills: with two empty sprites the first 16 are all ones and the last 16
// all zeros.
typedef std::array<uint16_t, 32> shape;

TEST_F(Cursor, MasksComeFromTheCurrentAndTheNextSprite)
{
    struct {
        const char *what;
        block current, next;
        int slot, ok;
        shape want;
    } cases[] = {
        {"both empty", qallocblock(16, 16), qallocblock(16, 16), 5, 1, {}},
        {"pixel (0, 0) in both", qallocblock(16, 16), qallocblock(16, 16), 5, 1, {}},
        {"current 16 x 17", qallocblock(16, 17), qallocblock(16, 16), 5, 0, {}},
        {"next 17 x 16", qallocblock(16, 16), qallocblock(17, 16), 5, 0, {}},
        {"no next sprite", qallocblock(16, 16), nullptr, 5, 0, {}},
        {"the last slot", qallocblock(16, 16), nullptr, 2000, 0, {}},
    };
    for (int i = 0; i < 16; i++) cases[0].want[i] = 65535;
    cases[1].want = cases[0].want;
    // Block byte 4 is pixel (0, 0); set in both sprites, it clears bit 15 of word 0 (65535 to
    // 32767) and sets bit 15 of word 16 (0 to 32768).
    cases[1].want[0] = 32767;
    cases[1].want[16] = 32768;
    cases[1].current[4] = cases[1].next[4] = 7;
    for (auto &c : cases) {
        // Freeing the whole bank each pass keeps one case's blocks out of the next.
        qfreesprites(sprites, 0, 2000);
        snum = (int16_t)c.slot;
        sprites[c.slot] = c.current;
        // Slot 2000 is the bank's last, so that case has no next sprite and must fail.
        if (c.slot < 2000) sprites[c.slot + 1] = c.next;
        shape got{};
        EXPECT_EQ(makecursor(got.data()), c.ok) << c.what;
        // On failure the words are not compared.
        if (c.ok) {
            EXPECT_EQ(got, c.want) << c.what;
        }
    }
}

// 26 + 2 × 58 + 26 + 25 = 193 characters, CRLF line ends and no break after the closing brace.
const char *EMPTYSOURCE = "unsigned cursor1[32] = {\r\n"
                          "        65535,65535,65535,65535,65535,65535,65535,65535,\r\n"
                          "        65535,65535,65535,65535,65535,65535,65535,65535,\r\n"
                          "        0,0,0,0,0,0,0,0,\r\n"
                          "        0,0,0,0,0,0,0,0};";

TEST_F(Cursor, SourceTextIsThe32WordsEightToALine)
{
    shape w{};
    for (int i = 0; i < 16; i++) w[i] = 65535;
    char text[512];
    int n = cursortext(w.data(), text, sizeof text);
    EXPECT_EQ(n, 193);
    EXPECT_EQ(std::string(text, (size_t)n), EMPTYSOURCE);
    // Room for exactly the 193 characters is refused.
    EXPECT_EQ(cursortext(w.data(), text, 193), -1);
}

TEST_F(Cursor, TheDesignerTriesTheShapeAndSavesItOnS)
{
    sprites[0] = qallocblock(16, 16);
    sprites[1] = qallocblock(16, 16);
    newsprite();
    drawcross(); // as the panel's undo copy leaves it
    bankswitch();
    auto before = screen();
    std::vector<ev> evs = {{5, 'b', 0, 0}, {50, 'k', 'x', 0}, {100, 'k', 's', 0}};
    uint64_t t = type(evs, 400, "CUR.C");
    evs.push_back({t + 10, 'k', ENTER, 0});
    // Static because the watch lambda captures nothing.
    static uint16_t during[32];
    static int shown;
    static uint64_t start;
    start = hl_now();
    watch() = [] {
        // Sampled only at start + 60, after 'x' at 50 and before 's' at 100.
        if (hl_now() != start + 60) return;
        memcpy(during, mdrv.masks, sizeof during);
        shown = mdrv.shown;
    };
    play(evs);
    press(toolhit(1, 1)); // the designer's button, as the panel runs it
    EXPECT_GE(hl_now() - start, t); // it waited for the name
    EXPECT_EQ(during[0], 65535);    // the designed cursor while trying it,
    EXPECT_EQ(during[17], 0);
    EXPECT_EQ(shown, 0); // and shown
    EXPECT_EQ(mdrv.shown, 0);
    EXPECT_EQ(slurp(home.file("CUR.C")), EMPTYSOURCE);
    EXPECT_EQ(screen(), before);
    // On the way out the normal cursor's masks are restored.
    EXPECT_EQ(memcmp(mdrv.masks, qmxnormalcursor, sizeof mdrv.masks), 0);
    EXPECT_FALSE(plat_kbhit());

    // a mouse button ends it without a file
    remove(home.file("CUR.C").c_str());
    // The click at 50 ms comes before any key, so no name is asked and nothing is written.
    play(click(50, 100, 100));
    mouseshapemenu();
    EXPECT_EQ(slurp(home.file("CUR.C")), "");
    EXPECT_EQ(screen(), before);
}

TEST_F(Cursor, SpritesThatAreNot16By16GiveTheToneAndTheMessage)
{
    sprites[0] = qallocblock(16, 17);
    sprites[1] = qallocblock(16, 16);
    auto before = screen();
    playsnaps({}, {1000});
    mouseshapemenu();
    EXPECT_EQ(heard(), 300);
    const char *m = "Current and next sprites not 16x16";
    // The text is centred at 8 pixels a character: 34 characters give x = 160 − 136 = 24.
    EXPECT_TRUE(textis(snaps()[0].screen, 160 - 4 * (int)strlen(m), 94, 255, m));
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(memcmp(mdrv.masks, qmxnormalcursor, sizeof mdrv.masks), 0);
}

} // namespace
