// The line editor, driven by keys as the keyboard BIOS delivers them.
#include "qmx5.h"
#include "platform.h"
#include "script/headless.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each code carries the scan code in its high byte and the typed character in its low byte, as the
// keyboard BIOS reports keys; a low byte of zero marks a key that types nothing.
enum {
    HOME = 0x4700, END = 0x4F00, LEFT = 0x4B00, RIGHT = 0x4D00, INS = 0x5200, DEL = 0x5300,
    BKSP = 0x0E08, ESC = 0x011B, ENTER = 0x1C0D, TAB = 0x0F09, F1 = 0x3B00,
};

// Display prepares the screen. SetUp then drains keys left queued by earlier tests, so each test's
// key sequence is read alone.
struct LineEditor : Display {
    void SetUp() override
    {
        Display::SetUp();
        while (plat_kbhit()) plat_getkey();
        // Text 15 on background 3, with transparency 2 so both set and clear glyph bits are
        // painted. ScreenFollowsTheText clears with a bar in colour 3 for this reason.
        qtextcolor(15);
        qtextbackground(3);
        qtexttransparent(2);
        // Cursor rows 0 to 7 fill the whole cell. This is the shape InsertSwitchesTheCursorShape
        // expects Insert to toggle back to.
        qsetcursor(0, 7);
    }
};

// Types the keys (characters are given as themselves) and returns the text.
std::string edit(const char *text, const char *allowed, int maxlength, std::vector<int> keys)
{
    // The edit happens in place in a 64-byte buffer; snprintf cuts a longer starting text rather
    // than overrunning it.
    char buf[64];
    snprintf(buf, sizeof buf, "%s", text);
    // All keys are queued before qstring runs. qstring reads them in order until ENTER or ESC ends
    // it, so every case must finish with one of those.
    for (int k : keys) hl_key(k);
    qstring(40, 50, buf, allowed, maxlength);
    return buf;
}

TEST_F(LineEditor, KeysAndLimits)
{
    // Each case gives the starting text, the allowed set ("" admits any character), the length
    // limit, the keys and the expected result.
    struct { const char *what, *text, *allowed; int max; std::vector<int> keys; const char *want; } cases[] = {
        {"third digit refused", "", "0123456789", 2, {'1', '2', '3', ENTER}, "12"},
        {"letter outside the set", "", "0123456789", 5, {'1', 'a', '2', ENTER}, "12"},
        {"empty set admits all", "", "", 5, {'a', '%', '~', ENTER}, "a%~"},
        {"insert at 0 with room", "64", "", 3, {INS, '1', ENTER}, "164"},
        {"insert at 0 without room", "64", "", 2, {INS, '1', ENTER}, "64"},
        {"insert in the middle", "ac", "", 8, {RIGHT, INS, 'b', ENTER}, "abc"},
        {"insert toggled back off", "ac", "", 8, {RIGHT, INS, INS, 'b', ENTER}, "ab"},
        {"overwrite extends the text", "ab", "", 8, {END, 'c', ENTER}, "abc"},
        {"backspace at 0", "123", "", 8, {BKSP, ENTER}, "123"},
        {"delete at the end", "123", "", 8, {END, DEL, ENTER}, "123"},
        {"backspace leaves cursor 1", "123", "", 8, {RIGHT, RIGHT, BKSP, 'x', ENTER}, "1x"},
        {"delete leaves cursor 2", "123", "", 8, {RIGHT, RIGHT, DEL, 'x', ENTER}, "12x"},
        {"left stops at 0", "ab", "", 8, {LEFT, LEFT, 'x', ENTER}, "xb"},
        {"right stops at the end", "ab", "", 8, {RIGHT, RIGHT, RIGHT, RIGHT, 'x', ENTER}, "abx"},
        {"home after end", "abc", "", 8, {END, HOME, 'x', ENTER}, "xbc"},
        {"escape restores", "abc", "", 8, {'z', 'z', DEL, ESC}, "abc"},
        {"extended key is not a character", "", "GHKMOR", 8, {HOME, LEFT, 'G', ENTER}, "G"},
        {"keys outside the table", "a", "", 8, {TAB, F1, 0xC8, 0x7F, 0x1F, ENTER}, "a"},
        {"overwrite stops at the limit", "abc", "", 3, {END, 'd', HOME, 'x', ENTER}, "xbc"},
    };
    for (auto &c : cases) EXPECT_EQ(edit(c.text, c.allowed, c.max, c.keys), c.want) << c.what;
}

TEST_F(LineEditor, InsertSwitchesTheCursorShape)
{
    // A shape other than SetUp's, so the first edit shows that a session without Insert leaves it
    // alone.
    qsetcursor(2, 5);
    edit("", "", 4, {ENTER});
    EXPECT_EQ(cstart, 2); // untouched until Insert is pressed
    edit("", "", 4, {INS, ENTER});
    // Insert on gives the low bar, rows 6 to 7; pressing it again gives the full cell, rows 0 to
    // 7.
    EXPECT_EQ(cstart, 6);
    EXPECT_EQ(cend, 7);
    edit("", "", 4, {INS, INS, ENTER});
    EXPECT_EQ(cstart, 0);
    EXPECT_EQ(cend, 7);
}

// The shown text is the edited one, and a removal clears the cell that the
// shorter text no longer covers.
TEST_F(LineEditor, ScreenFollowsTheText)
{
    // Transparency 0 draws only set bits, so the editor itself must blank cells that the text
    // gives up.
    qtexttransparent(0);
    qcls(9);
    // END puts the cursor at 3. BKSP removes '3' ("12", cursor 2), LEFT moves to 1, and BKSP
    // removes '1', leaving "2".
    EXPECT_EQ(edit("123", "", 8, {END, BKSP, LEFT, BKSP, ENTER}), "2");
    block got = qnewblock(0, 0, 319, 199);
    qcls(9);
    // The reference repeats the editor's drawing in order: the starting text, a bar in background
    // colour 3 over the cells the text lost, and the final text drawn at the same place.
    qouttextxy(40, 50, nullptr, "123");
    qsetcolor(3);
    qbar(48, 50, 64, 57);
    qouttextxy(40, 50, nullptr, "2");
    // A block holds a 4-byte header before its 320 x 200 pixels.
    EXPECT_EQ(memcmp(got + 4, plat_vram(), 64000), 0);
    qfreeblock(got);
}

// While no key waits, the cursor flashes at the cursor's cell.
std::vector<int> bar;
// Tick hook that samples the cursor cell on every tick and presses ENTER 20 ticks after its first
// call. start returns to 0 so the next use begins a fresh count.
void press_enter_later(uint64_t now)
{
    static uint64_t start;
    if (!start) start = now;
    // Cell 3 lies at x 40 + 3 * 8, and row 6 is the first row of the 6..7 cursor set in the test.
    bar.push_back(qgetpixel(40 + 24, 50 + 6));
    if (now - start == 20) {
        hl_key(ENTER);
        start = 0;
    }
}

TEST_F(LineEditor, CursorFlashesAtTheCursorCell)
{
    qsetcursor(6, 7);
    qtextcolor(14);
    char buf[8] = "abc";
    // Three RIGHTs move the cursor past "abc" into the empty cell 3, which is the cell being
    // sampled.
    for (int i = 0; i < 3; i++) hl_key(RIGHT);
    bar.clear();
    hl_on_tick(press_enter_later);
    qstring(40, 50, buf, "", 7);
    hl_on_tick(nullptr);
    EXPECT_STREQ(buf, "abc");
    int shown = 0;
    for (int p : bar) shown += p == 14;
    // The bar must appear in colour 14 on at least 5 samples but not on all of them, so it flashes
    // rather than staying lit.
    EXPECT_GE(shown, 5);
    EXPECT_LT(shown, (int)bar.size());
}

} // namespace
