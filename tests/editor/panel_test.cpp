// The tool panel: which buttons keep the selection and which give it back,
// the click, the marks, the bank switch, presses between buttons, clearing
// the picture and the quit question.
#include "edtest.h"

namespace {

using namespace ed;

struct Panel : ::testing::Test {
    void SetUp() override
    {
        // icons that can be told apart: slot i is a 14 x 15 block of colour i
        for (int i = 1; i <= 60; i++) {
            sprtools[i] = qallocblock(14, 15);
            memset(sprtools[i] + 4, i, 14 * 15);
        }
        fresh();
    }
    void TearDown() override
    {
        fresh();
        qfreesprites(sprtools, 0, 89);
    }
};

// Where the button of tool id lies in the panel that shows it.
place button(int id) { return toolhit(id % 6, id % 30 / 6); }

// A press in the middle of the button of tool id; `then` answers a dialog
// the command opens.
void hit(int id, int buttons = 1, std::vector<ev> then = {})
{
    play(std::vector<ev>{{5, 'b', 0, 0}} + then);
    press(button(id), buttons);
}

bool marked(int id) { return pixel(toolarea(id % 6, id % 30 / 6).x1, button(id).y1 + 5) == 253; }

TEST_F(Panel, CommandsGiveTheSelectionBackOrKeepIt)
{
    struct {
        int id;
        bool stays;
        std::vector<ev> close = {}; // what ends the command's dialog
    } cases[] = {{0, true},   {5, true},   {15, true},  {16, false}, {17, false}, {18, false},
                 {T_TEXT, true, click(100, 150, 140)}, {T_PICTURE, false, click(100, 60, 100)}, {24, false},
                 {25, false}, {30, false}, {T_STAMP, false, click(100, 10, 10, 2)},
                 {41, false}, {T_ANIMATE, false, click(50, 115, 117)}, {50, false},
                 {T_LOADMACRO, true, click(50, 130, 166)}, {T_SAVEMACRO, true, click(50, 130, 166)},
                 {T_FONT, false, click(150, 200, 104)}, {54, true}, {57, true}, {T_MEMORY, true, click(150, 50, 50)}};
    for (auto &c : cases) {
        if (c.id / 30 != toolbank) bankswitch();
        drawtoolmark(0);
        tool = 3;
        drawtoolmark(253);
        hit(c.id, 1, c.close);
        int want = c.stays ? c.id : 3;
        EXPECT_EQ(tool, want) << "button " << c.id;
        EXPECT_TRUE(marked(want)) << "button " << c.id;
        if (c.id % 30 != 3) {
            EXPECT_FALSE(marked(c.stays ? 3 : c.id)) << "button " << c.id;
        }
        EXPECT_EQ(mouse.buttons, 0);
    }
}

TEST_F(Panel, OnlyAChangeOfToolClicks)
{
    struct {
        int from, id, sound, clicks;
    } cases[] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {1, 16, 1, 1}, {0, 1, 0, 0}};
    for (auto &c : cases) {
        tool = (int16_t)c.from;
        set_sound = (int16_t)c.sound;
        int before = hl_tones();
        hit(c.id);
        EXPECT_EQ(hl_tones() - before, c.clicks) << c.from << " -> " << c.id;
        if (c.clicks) {
            EXPECT_EQ(heard(), 550);
        }
        EXPECT_EQ(hl_tone(), 0);
    }
}

TEST_F(Panel, BankSwitchShowsTheOtherIconsAndKeepsItsMark)
{
    hit(29);
    EXPECT_EQ(toolbank, 1);
    EXPECT_EQ(tool, 29);
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++) EXPECT_EQ(pixel(134 + 15 * c + 3, 5 + 20 * r + 3), 31 + c + 6 * r);
    EXPECT_TRUE(marked(59));
    // a press between the buttons runs the current command again
    int tones = hl_tones();
    play({{5, 'b', 0, 0}});
    press(147, 12);
    EXPECT_EQ(toolbank, 0);
    EXPECT_EQ(hl_tones(), tones);
    EXPECT_EQ(pixel(134 + 3, 5 + 3), 1);
    // a command of bank 1 gives the selection back to the switch
    hit(29);
    hit(31);
    EXPECT_EQ(tool, 29);
    EXPECT_EQ(toolbank, 1);
}

TEST_F(Panel, ClearPictureFillsTheClipboardWithTheButtonsColour)
{
    col = 12;
    col2 = 34;
    hit(24, 2);
    EXPECT_EQ(clipboard[4], 34);
    EXPECT_EQ(clipboard[4 + 319 + 199 * 320], 34);
    hit(24, 1);
    EXPECT_EQ(clipboard[4 + 160 * 100], 12);
}

// The panel hides the cursor around a command; every dialog a button opens
// must show it again while it waits for the user, and leave it as it was.
TEST_F(Panel, DialogsShowTheCursorWhileTheyWait)
{
    struct {
        int id, x, y, buttons; // the button, then where the answer that closes it is, and with which buttons
    } cases[] = {{23, 200, 104, 1}, {26, 100, 165, 1}, {27, 100, 165, 1}, {28, 200, 104, 1}, {36, 200, 137, 1},
                 {56, 278, 184, 1},
                 // the text menu's Exit, CANCEL of the PIC menu and of the file selector, the grid grab's Exit
                 {T_TEXT, 150, 140, 1}, {T_PICTURE, 60, 100, 1}, {T_REMAP, 100, 165, 1}, {T_GRIDGRAB, 245, 162, 1},
                 // the right button ends the commands on the picture
                 {T_STRETCH, 10, 10, 2}, {T_STRETCHPIC, 10, 10, 2}, {T_GRAB, 10, 10, 2}, {T_STAMP, 10, 10, 2},
                 {T_GRABSLOT, 10, 10, 2}};
    for (auto &c : cases) {
        if (c.id / 30 != toolbank) bankswitch();
        uint64_t at = hl_now() + 1000;
        watchcursor(at);
        play(std::vector<ev>{{5, 'b', 0, 0}} + click(1500, c.x, c.y, c.buttons));
        press(button(c.id));
        EXPECT_EQ(cursorat(), 0) << "button " << c.id;
        EXPECT_EQ(mdrv.shown, 0) << "button " << c.id;
        EXPECT_GE(hl_now(), at + 500) << "button " << c.id; // it did wait for the answer
    }
}

TEST_F(Panel, CancellingTheQuitQuestionSelectsThePen)
{
    tool = 7;
    std::vector<uint8_t> screen(plat_vram(), plat_vram() + 64000);
    play(click(0, 199, 92) + click(300, 200, 104));
    press(button(T_QUIT));
    EXPECT_EQ(tool, 0);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(7));
    EXPECT_EQ(heard(), 1300); // the question's beep
    // the question box is gone again
    EXPECT_EQ(pixel(100, 100), screen[100 * 320 + 100]);
}

} // namespace
