// The animation sequencer: its buttons and limits, playing with pauses,
// slots from a file outside the bank, and the ANI files.
#include "edtest.h"
#include "support/files.h"
#include "tools/animate.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace {

using namespace ed;
using namespace files;

struct Ani : Editor {}; // a fresh start: every slot of the sequence -1, every pause 0

// Places on the sequencer's panel: the arrows of row r, the next-position
// icon, the Animate bar, Clear All and the exit icon.
int left(int r) { return 20 + 10 * r; }
enum { LX = 74, RX = 109, NEXTX = 123, NEXTY = 30, EXITX = 115, EXITY = 117 };

// Presses that last one poll each, 10 ms apart from time t; returns the time
// after them.
uint64_t taps(std::vector<ev> &evs, uint64_t t, std::vector<std::array<int, 3>> presses)
{
    for (auto &p : presses) {
        evs.push_back({t, 'm', p[0], p[1]});
        evs.push_back({t, 'b', p[2], 0});
        evs.push_back({t + 1, 'b', 0, 0});
        t += 10;
    }
    return t;
}

// Runs the sequencer on the presses, then leaves it.
void session(std::vector<std::array<int, 3>> presses)
{
    std::vector<ev> evs;
    uint64_t t = taps(evs, 10, presses);
    play(evs + click(t, EXITX, EXITY));
    anspr();
}

TEST_F(Ani, ArrowsStepWithinTheirLimitsAndBothButtonsByTen)
{
    ans[1] = 1995;
    ad[1] = 5;
    session({{LX, left(0), 1},  // position 1 stays
             {RX, left(1), 3},  // slot +10: 2000 at most
             {RX, left(1), 1},
             {LX, left(2), 3},  // pause -10: 0 at least
             {RX, left(2), 1}}); // pause 1
    EXPECT_EQ(ans[1], 2000);
    EXPECT_EQ(ad[1], 1);
    // after leaving, the grid is back
    EXPECT_EQ(pixel(1, 1), 1);
    EXPECT_EQ(mdrv.xmax, 2 * 319);

    // the next-position icon carries slot + 1 and the pause forward; the
    // position stops at 80, the slot at -1
    hl_buttons(0); // the exit click's release, cut off by the next play
    std::vector<ev> evs;
    uint64_t t = taps(evs, 10, {{NEXTX, NEXTY, 1}});
    for (int i = 0; i < 8; i++) t = taps(evs, t, {{RX, left(0), 3}});
    t = taps(evs, t, {{LX, left(1), 1}, {LX, left(1), 1}});
    playsnaps(evs + click(t + 10, EXITX, EXITY), {t + 5});
    anspr();
    EXPECT_EQ(ans[2], 2000); // 1999 + 1, held at 2000
    EXPECT_EQ(ad[2], 1);
    EXPECT_EQ(ans[80], -1);
    ASSERT_EQ(snaps().size(), 1u);
    auto v = snaps()[0].screen;
    EXPECT_TRUE(textis(v, 80, 17, 1, " 80"));
    EXPECT_TRUE(textis(v, 80, 27, 1, " -1"));
    EXPECT_TRUE(textis(v, 80, 37, 1, "  0"));
}

TEST_F(Ani, OpensOnPositionOneAndClearAllZeroesTheSequence)
{
    ans[0] = 7;
    ans[1] = 3;
    ad[1] = 12;
    sprites[0] = solid(4, 4, 9);
    sprites[3] = solid(4, 4, 3);
    std::vector<ev> evs = click(10, 60, 6) + click(300, 100, 104); // Clear All, OK
    evs = evs + click(550, LX, left(0)); // position 1 can go no lower
    playsnaps(evs + click(600, EXITX, EXITY), {5, 500, 590});
    anspr();
    ASSERT_EQ(snaps().size(), 3u);
    EXPECT_TRUE(textis(snaps()[0].screen, 80, 17, 1, "  1"));
    EXPECT_TRUE(textis(snaps()[0].screen, 80, 27, 1, "  3"));
    EXPECT_TRUE(textis(snaps()[0].screen, 80, 37, 1, " 12"));
    EXPECT_TRUE(textis(snaps()[1].screen, 80, 27, 1, "  0"));
    EXPECT_EQ(snaps()[1].screen[61 * 320 + 36], 3); // the view is not shown again
    EXPECT_EQ(snaps()[2].screen[61 * 320 + 36], 3); // nor by an arrow held at its limit
    for (int i = 1; i <= 80; i++) EXPECT_TRUE(ans[i] == 0 && ad[i] == 0) << i;
    EXPECT_EQ(ans[0], 7); // entry 0 is never edited
}

// The colour at the view's top-left pixel on every virtual millisecond
// while Animate is held from 10 to `until`, as runs (colour, duration).
std::vector<std::pair<int, int>> &runs()
{
    static std::vector<std::pair<int, int>> r;
    return r;
}
void playfor(uint64_t until)
{
    runs().clear();
    watch() = [] {
        int c = pixel(36, 61);
        if (runs().empty() || runs().back().first != c) runs().push_back({c, 0});
        runs().back().second++;
    };
    std::vector<ev> evs = {{10, 'm', 50, 117}, {10, 'b', 1, 0}, {until, 'b', 0, 0}};
    play(evs + click(until + 100, EXITX, EXITY));
    anspr();
}

TEST_F(Ani, PlayingCyclesUpToTheEndMarkWithEachPause)
{
    for (int k : {10, 11, 12}) sprites[k] = solid(4, 4, k);
    int seq[][2] = {{10, 30}, {11, 0}, {12, 50}, {-1, 0}};
    for (int i = 0; i < 4; i++) {
        ans[i + 1] = (int16_t)seq[i][0];
        ad[i + 1] = (int16_t)seq[i][1];
    }
    playfor(400);
    // runs while playing: the first and last may be cut by the press and
    // the release; the ones between follow the sequence and its pauses
    std::vector<int> order;
    for (size_t i = 2; i + 1 < runs().size(); i++) { // the first frame joins the view shown at the start
        auto [c, ms] = runs()[i];
        order.push_back(c);
        int lo = c == 10 ? 30 : c == 11 ? 1 : 50;
        EXPECT_TRUE(ms >= lo && ms <= lo + 3) << c << " for " << ms << " ms";
    }
    ASSERT_GE(order.size(), 6u);
    for (size_t i = 1; i < order.size(); i++) EXPECT_EQ(order[i], order[i - 1] == 12 ? 10 : order[i - 1] + 1) << i;
}

TEST_F(Ani, SlotsOutsideTheBankPlayAsEmptyFrames)
{
    sprites[10] = solid(4, 4, 10);
    ans[1] = 5000;
    ans[2] = 10;
    ans[3] = -5;
    ad[1] = ad[2] = ad[3] = 20;
    playfor(300);
    int empty = 0, ten = 0;
    for (auto [c, ms] : runs()) {
        EXPECT_TRUE(c == 0 || c == 10) << c;
        (c ? ten : empty) += ms;
    }
    EXPECT_GT(ten, 60);
    EXPECT_GT(empty, 120); // two empty frames for each one of slot 10
}

TEST_F(Ani, ReleasingDuringAPauseDoesNotCutItShort)
{
    sprites[10] = solid(4, 4, 10);
    ans[1] = 10;
    ad[1] = 100;
    ans[2] = 10;
    ad[2] = 100;
    ans[3] = -1;
    // the Animate bar is cleared while playing and drawn again after
    playsnaps(std::vector<ev>{{10, 'm', 50, 117}, {10, 'b', 1, 0}, {30, 'b', 0, 0}} + click(300, EXITX, EXITY), {60, 100, 130});
    anspr();
    ASSERT_EQ(snaps().size(), 3u);
    EXPECT_EQ(snaps()[0].screen[115 * 320 + 10], 0);
    EXPECT_EQ(snaps()[1].screen[115 * 320 + 10], 0);
    EXPECT_EQ(snaps()[2].screen[115 * 320 + 10], 254);
    // afterwards the view shows the current position's slot, 50 rows of it
    EXPECT_EQ(snaps()[2].screen[61 * 320 + 36], 10);
}

//----------------------------------------------------------------------------
// ANI files
//----------------------------------------------------------------------------

TEST_F(Ani, TheStartSequenceIs81LinesOfTheEndMark)
{
    char text[2000];
    int n = anitext(text, sizeof text);
    ASSERT_EQ(n, 486);
    std::string want;
    for (int i = 0; i < 81; i++) want += "-1 0\r\n";
    EXPECT_EQ(std::string(text, (size_t)n), want);
    EXPECT_EQ(anitext(text, 485), -1);
}

TEST_F(Ani, ReadingTakesWhatScanfWouldAndStopsAtTheFirstBadLine)
{
    struct {
        const char *text;
        std::vector<std::array<int, 2>> want; // entries 0.. as read; the rest stay -1 0
        int lines;
    } cases[] = {
        {"5 10\n6 20\r\n7 30", {{5, 10}, {6, 20}, {7, 30}}, 3},
        {"0x10 010\n-3 +4\n", {{16, 8}, {-3, 4}}, 2},
        {"1 2\nbad\n5 6\n", {{1, 2}}, 1},
        {"9\n", {{9, 0}}, 1},
        {"9 x\n4 4\n", {{9, 0}}, 1},
        {"99999 -99999\n", {{32767, -32768}}, 1},
        {"  1  2 3\t4\n\n\n", {{1, 2}, {3, 4}}, 2},
        {"", {}, 0},
    };
    for (auto &c : cases) {
        SetUp();
        FILE *f = tmpfile();
        fputs(c.text, f);
        rewind(f);
        EXPECT_EQ(aniread(f), c.lines) << c.text;
        fclose(f);
        for (int i = 0; i < 81; i++) {
            std::array<int, 2> want = i < (int)c.want.size() ? c.want[i] : std::array<int, 2>{-1, 0};
            EXPECT_EQ(ans[i], want[0]) << c.text << " entry " << i;
            EXPECT_EQ(ad[i], want[1]) << c.text << " entry " << i;
        }
    }
    // more than 81 lines: the rest is not read
    std::string many;
    for (int i = 0; i < 90; i++) many += std::to_string(i) + " 1\n";
    FILE *f = tmpfile();
    fputs(many.c_str(), f);
    rewind(f);
    EXPECT_EQ(aniread(f), 81);
    fclose(f);
    EXPECT_EQ(ans[80], 80);
}

TEST_F(Ani, FilesAreChosenSavedWholeAndLoadedBack)
{
    homedir home;
    ans[5] = 42;
    ad[5] = 7;
    auto choose = [](const char *name, std::vector<uint64_t> snaptimes = {}) {
        std::vector<ev> evs;
        uint64_t t = type(evs, 50, name);
        evs.push_back({t + 10, 'k', ENTER, 0});
        playsnaps(evs, snaptimes);
    };
    tool = 43;
    choose("SEQ.ANI");
    anifiles();
    std::string saved = slurp(home.file("SEQ.ANI"));
    EXPECT_EQ(saved.size(), 486u);
    EXPECT_EQ(saved.substr(5 * 6, 8), "42 7\r\n-1");

    for (int i = 0; i < 81; i++) ans[i] = 3;
    tool = 42;
    choose("SEQ.ANI");
    anifiles();
    EXPECT_EQ(ans[5], 42);
    EXPECT_EQ(ans[6], -1);

    // a save that cannot be made says why and leaves what was there
    mkdir(home.file("DIR.ANI").c_str(), 0755);
    tool = 43;
    choose("DIR.ANI", {300});
    anifiles();
    ASSERT_EQ(snaps().size(), 1u);
    EXPECT_EQ(snaps()[0].screen[105 * 320 + 160], 254); // the message panel
    struct stat st;
    EXPECT_TRUE(stat(home.file("DIR.ANI").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

} // namespace
