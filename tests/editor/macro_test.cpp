// The macro recorder: what a recording holds, replaying through the input
// poll with repeats and keys, files without an end, the order of the
// buttons' effects, the repeat count and the macro files.
#include "edtest.h"
#include "support/files.h"
#include "shell/macro.h"

#include <array>
#include <sys/stat.h>

namespace {

using namespace ed;
using namespace files;

struct Macro : ::testing::Test {
    homedir home;
    void SetUp() override
    {
        fresh();
        while (plat_kbhit()) plat_getkey(); // a key would stop every replay
        macrostate = 0;
        macrorepeat = 1;
        lastb = -1; // as after an earlier recording
    }
    void TearDown() override
    {
        macro_stop();
        macro_end();
        fresh();
    }
    std::string working() { return slurp(home.file("sprmacro.tmp")); }
};

typedef std::array<int, 3> rec; // x, y, buttons

std::string records(std::vector<rec> rs)
{
    std::string s;
    for (auto &r : rs)
        for (int v : r) {
            s += (char)(v & 255);
            s += (char)(v >> 8 & 255);
        }
    return s;
}
const rec END = {-1, -1, -1};

// One poll of the editor with the mouse at (x, y) and buttons b.
rec poll(int x, int y, int b)
{
    hl_pointer(x, y);
    hl_buttons(b);
    readmouse();
    return {px, py, pbut};
}

TEST_F(Macro, RecordingHoldsHeldPollsTheFirstReleaseAndTheEnd)
{
    macro_start();
    EXPECT_EQ(macrostate, 1);
    for (rec r : std::vector<rec>{{10, 10, 0}, {11, 10, 0}, {300, 30, 1}, {301, 31, 2}, {301, 31, 0}, {50, 50, 0}})
        poll(r[0], r[1], r[2]);
    macro_stop();
    EXPECT_EQ(macrostate, 0);
    EXPECT_EQ(lastb, -1);
    // the first poll of a recording is always written; moves with no
    // button held are not
    EXPECT_EQ(working(), records({{10, 10, 0}, {300, 30, 1}, {301, 31, 2}, {301, 31, 0}, END}));
    EXPECT_EQ(working().substr(6, 2), "\x2c\x01"); // little-endian
}

TEST_F(Macro, ReplayPlaysRecordsThroughThePollThenGivesTheMouseBack)
{
    std::vector<rec> three = {{5, 6, 1}, {7, 8, 1}, {7, 8, 0}};
    struct {
        const char *what;
        std::string file;
        int repeat;
        int passes; // of `three`
    } cases[] = {
        {"once", records(three) + records({END}), 1, 1},
        {"three times", records(three) + records({END}), 3, 3},
        {"only the end record", records({END}), 5, 0},
        {"an empty file", "", 2, 0},
        {"cut short", records(three) + "\x01\x02\x03", 1, 1},
        {"cut short, twice", records(three), 2, 2},
        {"end record first", records({END}) + records(three), 1, 0},
    };
    for (auto &c : cases) {
        spit(home.file("sprmacro.tmp"), c.file);
        macrorepeat = (int16_t)c.repeat;
        macro_replay();
        ASSERT_EQ(macrostate, 2) << c.what;
        std::vector<rec> got;
        for (int i = 0; i < 50 && macrostate == 2; i++) {
            rec r = poll(200, 150, 0); // the live mouse rests
            if (macrostate == 2) {
                got.push_back(r);
                EXPECT_TRUE(mouse.x == r[0] && mouse.y == r[1]) << c.what; // hit tests agree
            } else {
                EXPECT_EQ(r, (rec{200, 150, 0})) << c.what;
            }
        }
        std::vector<rec> want;
        for (int k = 0; k < c.passes; k++) want.insert(want.end(), three.begin(), three.end());
        EXPECT_EQ(got, want) << c.what;
        EXPECT_EQ(macrostate, 0) << c.what;
        EXPECT_EQ(macrorepeat, 1) << c.what;
    }
}

TEST_F(Macro, ReplayedPositionsStayInsideTheMouseBoundsAndButtonsInFourBits)
{
    spit(home.file("sprmacro.tmp"), records({{300, -5, 0x0101}, {0, 199, 2}, END}));
    msetbounds(10, 20, 100, 120);
    macro_replay();
    EXPECT_EQ(poll(50, 50, 0), (rec{100, 20, 1}));
    EXPECT_EQ(poll(50, 50, 0), (rec{10, 120, 2}));
    msetbounds(0, 0, 319, 199);
}

TEST_F(Macro, AKeyStopsTheReplayBeforeTheNextRecord)
{
    std::vector<rec> many(40, rec{30, 40, 1});
    spit(home.file("sprmacro.tmp"), records(many) + records({END}));
    macrorepeat = 3;
    macro_replay();
    EXPECT_EQ(poll(1, 2, 0), (rec{30, 40, 1}));
    hl_key('a');
    hl_key('b');
    EXPECT_EQ(poll(1, 2, 0), (rec{1, 2, 0}));
    EXPECT_EQ(macrostate, 0);
    EXPECT_EQ(macrorepeat, 3); // no pass ended: the count stays for the next replay
    EXPECT_FALSE(plat_kbhit()); // the keys are used up
}

TEST_F(Macro, ButtonsWhileRecordingOrReplaying)
{
    // record again while recording: the first recording ends properly and
    // the second starts afresh
    macro_start();
    poll(1, 1, 1);
    hl_buttons(0); // released while the button waits for it
    macro_start();
    EXPECT_EQ(macrostate, 1);
    poll(2, 2, 1);
    hl_buttons(0);
    // replay while recording: the recording ends, then it plays
    macro_replay();
    EXPECT_EQ(working(), records({{2, 2, 1}, END}));
    EXPECT_EQ(macrostate, 2);
    // while replaying: record and stop do nothing; replay, load and save
    // do nothing but beep
    int tones = hl_tones();
    macro_start();
    macro_stop();
    EXPECT_EQ(hl_tones(), tones);
    EXPECT_EQ(macrostate, 2);
    for (void (*button)() : {macro_replay, macro_load, macro_save}) {
        tones = hl_tones();
        button();
        EXPECT_EQ(hl_tones(), tones + 1);
        EXPECT_EQ(macrostate, 2);
    }
    EXPECT_EQ(poll(9, 9, 0), (rec{2, 2, 1})); // still at its first record
    macro_end();
    EXPECT_EQ(macrostate, 0);
    EXPECT_EQ(poll(9, 9, 0), (rec{9, 9, 0}));
    // stop without a recording, and replay without a working file: nothing
    macro_stop();
    remove(home.file("sprmacro.tmp").c_str());
    macro_replay();
    EXPECT_EQ(macrostate, 0);
}

TEST_F(Macro, RepeatCountStaysWithinOneTo2001)
{
    struct {
        int from, plus, minus, want;
    } cases[] = {{2000, 3, 0, 2001}, {2, 0, 3, 1}, {1, 4, 1, 4}};
    for (auto &c : cases) {
        macrorepeat = (int16_t)c.from;
        std::vector<ev> evs;
        uint64_t t = 10;
        for (int i = 0; i < c.plus; i++, t += 60) evs = evs + click(t, 182, 99);
        for (int i = 0; i < c.minus; i++, t += 60) evs = evs + click(t, 137, 99);
        playsnaps(evs + click(t + 10, 160, 125), {t});
        set_macro_repeat();
        EXPECT_EQ(macrorepeat, c.want);
        char shown[8];
        snprintf(shown, sizeof shown, "%4i", c.want);
        EXPECT_TRUE(textis(snaps()[0].screen, 144, 95, 255, shown)) << shown;
        hl_buttons(0);
    }
    // from the panel: the right button on replay, the cursor shown to aim
    bankswitch();
    watchcursor(hl_now() + 200);
    play(std::vector<ev>{{5, 'b', 0, 0}} + click(300, 182, 99) + click(400, 160, 125));
    press(toolhit(2, 3), 2);
    EXPECT_EQ(cursorat(), 0);
    EXPECT_EQ(macrorepeat, 5);
    EXPECT_EQ(macrostate, 0); // the right button does not replay
}

TEST_F(Macro, SavedAndLoadedMacrosAreByteCopiesOfTheWorkingFile)
{
    auto choose = [](const char *name, std::vector<uint64_t> snaptimes = {}) {
        std::vector<ev> evs;
        uint64_t t = type(evs, 50, name);
        evs.push_back({t + 10, 'k', ENTER, 0});
        playsnaps(evs, snaptimes);
    };
    std::string rec1 = records({{1, 2, 1}, {3, 4, 0}, END});
    spit(home.file("sprmacro.tmp"), rec1);
    choose("ONE.SMC");
    macro_save();
    EXPECT_EQ(slurp(home.file("ONE.SMC")), rec1);
    spit(home.file("sprmacro.tmp"), records({END}));
    choose("ONE.SMC");
    macro_load();
    EXPECT_EQ(working(), rec1);
    // a save that cannot be written says so; the working file stays
    mkdir(home.file("DIR.SMC").c_str(), 0755);
    choose("DIR.SMC", {300});
    macro_save();
    EXPECT_EQ(snaps()[0].screen[105 * 320 + 160], 254); // the message panel
    EXPECT_EQ(working(), rec1);
}

} // namespace
