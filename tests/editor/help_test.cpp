// The online help: pages of 21 rows, the topics of buttons and regions,
// the index and its pages, and help files that do not keep to the format.
#include "edtest.h"
#include "support/files.h"
#include "files/help.h"

#include <array>

namespace {

using namespace ed;
using namespace files;

struct Help : ::testing::Test {
    homedir home;
    void SetUp() override { fresh(); }
    void TearDown() override
    {
        hl_buttons(0);
        fresh();
        while (plat_kbhit()) plat_getkey(); // a key meant for a page that did not come
    }
    // A help file of topics 1..n titled "Topic k", each with `lines` lines.
    void numbered(int n, int lines = 2)
    {
        std::string s = "Test help\n";
        for (int k = 1; k <= n; k++) {
            s += std::to_string(k) + " " + std::to_string(lines) + "\nTopic " + std::to_string(k) + "\n";
            for (int i = 1; i < lines; i++) s += "body " + std::to_string(i) + "\n";
        }
        spit(home.file("sprite.hlp"), s);
    }
};

const char *MORE = "Press a key or click mouse for more";
const char *EXIT = "Press a key or click mouse to exit help";

// Rows of a topic page with text in colour 255 (the title's shadow counts).
int textrows(const std::vector<uint8_t> &v)
{
    int n = 0;
    for (int r = 0; r < 22; r++) n += count(v, 4, 8 * r + 4, 316, 8 * r + 11, 255) > 0;
    return n;
}

TEST_F(Help, ATopicIsShownInPagesOf21Rows)
{
    std::string s = "heading\n1 3\nOther\na\nb\n3 45\n  Forty-five\n";
    for (int i = 1; i < 45; i++) s += "line " + std::to_string(i) + "\n";
    s += "4 1\nLast\n";
    spit(home.file("sprite.hlp"), s);
    playsnaps(std::vector<ev>{{100, 'k', ' ', 0}} + click(200, 50, 50) + std::vector<ev>{{300, 'k', ENTER, 0}}, {90, 190, 290});
    helptopic(3);
    ASSERT_EQ(snaps().size(), 3u);
    auto &p1 = snaps()[0].screen, &p2 = snaps()[1].screen, &p3 = snaps()[2].screen;
    EXPECT_TRUE(textis(p1, 4, 4, 253, "Forty-five")); // the indentation went with the header
    EXPECT_TRUE(textis(p1, 5, 5, 255, "Forty-five") || count(p1, 5, 5, 90, 12, 255) > 0);
    EXPECT_TRUE(textis(p1, 4, 8 * 20 + 4, 255, "line 20"));
    EXPECT_TRUE(textis(p1, 2, 184, 253, MORE));
    EXPECT_TRUE(textis(p2, 4, 4, 255, "line 21"));
    EXPECT_TRUE(textis(p2, 4, 8 * 20 + 4, 255, "line 41"));
    EXPECT_TRUE(textis(p2, 2, 184, 253, MORE));
    EXPECT_TRUE(textis(p3, 4, 8 * 2 + 4, 255, "line 44"));
    EXPECT_TRUE(textis(p3, 2, 184, 253, EXIT));
    EXPECT_EQ(textrows(p1), 21);
    EXPECT_EQ(textrows(p2), 21);
    EXPECT_EQ(textrows(p3), 3);
    EXPECT_EQ(pixel(100, 100), 0); // cleared afterwards
    EXPECT_FALSE(plat_kbhit());
}

TEST_F(Help, ButtonsAndRegionsAskForTheirTopics)
{
    numbered(76);
    struct {
        int bank, x, y, topic; // 0: no topic
        int buttons = 1;
    } cases[] = {
        {1, 170, 72, 51},  // bank 1, column 2, row 3
        {0, 140, 12, 1},   {0, 215, 92, 30}, {1, 215, 92, 60},
        {0, 90, 180, 63},  // the second colour box
        {0, 10, 180, 63},  {0, 50, 50, 61},  {0, 50, 150, 62}, {0, 60, 180, 64}, {0, 110, 150, 65},
        {0, 260, 30, 66},  {0, 250, 74, 67}, {0, 310, 30, 68}, {0, 240, 90, 69}, {0, 140, 124, 70},
        {0, 170, 124, 71}, {0, 200, 160, 72}, {0, 250, 124, 73}, {0, 150, 110, 74},
        {0, 148, 12, 0},   // between two tool buttons
        {0, 270, 190, 72}, {0, 170, 72, 0, 2}, // a right click ends help
    };
    for (auto &c : cases) {
        toolbank = (int16_t)c.bank;
        auto before = screen();
        playsnaps(click(10, c.x, c.y, c.buttons) + std::vector<ev>{{300, 'k', ENTER, 0}}, {200});
                onlinehelp();
        std::string title = "Topic " + std::to_string(c.topic);
        if (c.topic) {
            ASSERT_EQ(snaps().size(), 1u);
            EXPECT_TRUE(textis(snaps()[0].screen, 4, 4, 253, title)) << c.x << "," << c.y << " wants " << title;
        } else {
            EXPECT_EQ(screen(), before) << c.x << "," << c.y;
            hl_key(ENTER); // not used
            while (plat_kbhit()) plat_getkey();
        }
        EXPECT_EQ(memcmp(mdrv.masks, qmxnormalcursor, sizeof mdrv.masks), 0);
        EXPECT_EQ(mouse.buttons, 0); // help waits for the release
    }
    toolbank = 0;
}

// Opens the index with the help button and plays the clicks, one every
// 300 ms from 300, each moved away after its press; a right click at the
// end leaves.
void index(std::vector<std::array<int, 2>> clicks, std::vector<uint64_t> at)
{
    std::vector<ev> evs = click(10, 310, 73);
    uint64_t t = 300;
    for (auto &c : clicks) {
        evs = evs + click(t, c[0], c[1]);
        evs.push_back({t + 100, 'm', 160, 195});
        t += 300;
    }
    evs = evs + std::vector<ev>{{t, 'm', 160, 195}, {t, 'b', 2, 0}, {t + 30, 'b', 0, 0}};
    playsnaps(evs, at);
    onlinehelp();
}

TEST_F(Help, TheShippedFileIndexesInFivePages)
{
    spit(home.file("sprite.hlp"), slurp(QMX_SOURCE_DIR "/data/sprite.hlp"));
    // next page five times (the last does nothing), then the first title
    // of the last page, and a click that ends its topic
    index({{160, 175}, {160, 175}, {160, 175}, {160, 175}, {160, 175}, {160, 30}, {160, 195}}, {250, 1450, 1750, 2050});
    ASSERT_EQ(snaps().size(), 4u);
    auto &first = snaps()[0].screen, &last = snaps()[1].screen;
    EXPECT_TRUE(textis(first, 90, 3, 252, "Choose a help topic"));
    EXPECT_TRUE(textis(first, 40, 28, 252, "Pen"));
    EXPECT_TRUE(textis(first, 40, 172, 252, "Next Page"));
    EXPECT_EQ(count(first, 40, 20, 150, 27, 252), 0); // no "Previous Page"
    EXPECT_TRUE(textis(last, 40, 20, 252, "Previous Page"));
    EXPECT_EQ(count(last, 40, 172, 150, 179, 252), 0);
    EXPECT_GT(count(last, 40, 28 + 8 * 3, 300, 35 + 8 * 3, 252), 0); // titles 73 to 76
    EXPECT_EQ(count(last, 40, 28 + 8 * 4, 300, 35 + 8 * 4, 252), 0);
    EXPECT_EQ(snaps()[2].screen, last);
    // topic 73 from the index
    EXPECT_EQ(count(snaps()[3].screen, 4, 4, 316, 11, 253), count(last, 40, 28, 300, 35, 252));
}

TEST_F(Help, TheIndexHoldsAtMostOneHundredTitles)
{
    numbered(150, 1);
    std::vector<std::array<int, 2>> next(6, {160, 175});
    index(next, {2050});
    auto &v = snaps()[0].screen;
    EXPECT_TRUE(textis(v, 40, 20 + 8 * 10, 252, "Topic 100"));
    EXPECT_EQ(count(v, 40, 20 + 8 * 11, 300, 27 + 8 * 11, 252), 0);
    EXPECT_EQ(count(v, 40, 172, 150, 179, 252), 0);
}

TEST_F(Help, IndexRowsShareTheirEdgeLines)
{
    numbered(40, 1);
    struct {
        int y;
        const char *shown; // null: the index stays
    } cases[] = {
        {27, nullptr},   // only "Previous Page", which the first page lacks
        {28, "Topic 1"}, // the first title's top line, also "Previous Page"'s last
        {36, "Topic 1"}, // shared by the first two titles: the first
        {37, "Topic 2"},
    };
    for (auto &c : cases) {
        index({{160, c.y}, {160, 195}}, {450});
        ASSERT_EQ(snaps().size(), 1u);
        auto &v = snaps()[0].screen;
        if (c.shown) EXPECT_TRUE(textis(v, 4, 4, 253, c.shown)) << c.y;
        else EXPECT_TRUE(textis(v, 90, 3, 252, "Choose a help topic")) << c.y;
    }
}

TEST_F(Help, AFileThatBreaksTheFormatEndsCleanly)
{
    sprtools[70] = solid(8, 8, 77);
    spit(home.file("sprite.hlp"), "heading\n"
                                  "1 2\n%s%n%s%n\nbody\n"
                                  "2 4\nIcons\n#999\n#-1\n#70\n"
                                  "3 1000000\nLong\none\ntwo\n");
    // the title is text, not a format
    index({}, {250});
    EXPECT_TRUE(textis(snaps()[0].screen, 40, 28, 252, "%s%n%s%n"));
    EXPECT_TRUE(textis(snaps()[0].screen, 40, 44, 252, "Long"));

    struct {
        int topic;
        const char *file; // null: as above
        uint64_t at;
        const char *text;
        int x, y, c;
    } cases[] = {
        {2, nullptr, 100, "Icons", 4, 4, 253},
        {3, nullptr, 100, "two", 4, 20, 255},
        {3, nullptr, 100, EXIT, 2, 184, 253},
        {9, nullptr, 500, "Help topic not found!", 76, 94, 255},
        {4, "heading\n1 1\nA\nx y\n4 1\nAfter\n", 500, "Help topic not found!", 76, 94, 255},
        {1, "heading\n1 -5\n2 1\nB\n", 100, EXIT, 2, 184, 253},
        {1, "", 500, "Help topic not found!", 76, 94, 255},
    };
    std::string good = slurp(home.file("sprite.hlp"));
    for (auto &c : cases) {
        spit(home.file("sprite.hlp"), c.file ? c.file : good);
        playsnaps({{1500, 'k', ENTER, 0}}, {c.at});
                helptopic(c.topic);
        ASSERT_EQ(snaps().size(), 1u);
        EXPECT_TRUE(textis(snaps()[0].screen, c.x, c.y, c.c, c.text)) << c.topic << ": " << c.text;
        if (c.topic == 2) {
            EXPECT_EQ(snaps()[0].screen[4 * 320 + 300], 77); // icon 70; 999 and -1 draw nothing
            EXPECT_EQ(count(snaps()[0].screen, 0, 12, 319, 35, 77), 0);
        }
        while (plat_kbhit()) plat_getkey();
        restoremouseshape();
    }
    // no file at all: neither the index nor a topic reads one
    remove(home.file("sprite.hlp").c_str());
    playsnaps({}, {500});
    showtopics();
    EXPECT_TRUE(textis(snaps()[0].screen, 76, 94, 255, "Help topic not found!"));
    qfreeblock(sprtools[70]);
    sprtools[70] = nullptr;
}

} // namespace
