// The file selector, driven as a user drives it: pointer moves, buttons and
// keys played on the virtual clock while qfilesel runs, in a scratch
// directory with known files.  The dialog's texts are drawn in a test font
// whose glyphs spell out their character codes, so the list can be read
// back from the screen.
#include "qmx5.h"
#include "platform.h"
#include "support/player.h"
#include "support/probes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const int X = 60, Y = 10; // where the editor opens the dialog
using player::BKSP;
using player::ENTER;
using player::ESC;
using player::LEFT;
using probe::codefont;
using probe::readtext;

// The 15 list rows as "name|info" ("|" alone for an empty row).
std::vector<std::string> rows(const std::vector<uint8_t> &v, int x = X, int y = Y)
{
    std::vector<std::string> r;
    for (int i = 0; i < 15; i++) {
        int ry = y + 42 + 7 * i;
        r.push_back(readtext(v, x + 10, ry, 253) + "|" + readtext(v, x + 87, ry, 253));
    }
    return r;
}

// Colour of the text on a row (the first lit pixel), -1 for none.
int rowcolour(const std::vector<uint8_t> &v, int row)
{
    int ry = Y + 42 + 7 * row;
    for (int yy = ry; yy < ry + 7; yy++)
        for (int xx = X + 10; xx <= X + 145; xx++)
            if (v[yy * 320 + xx] != 253) return v[yy * 320 + xx];
    return -1;
}

//----------------------------------------------------------------------------
// The plan: steps one after another, played while the dialog runs.
//----------------------------------------------------------------------------
player::steps plan;
std::vector<player::snapshot> &snaps = player::snaps();

void wait(int ms) { plan.wait(ms); }
void move(int x, int y) { plan.move(x, y); }
void press(int b) { plan.press(b); }
void click(int x, int y, int b = 1) { plan.click(x, y, b); }
void key(int k) { plan.key(k); }
void type(const std::string &s) { plan.type(s); }
void snap() { plan.snap(); }
std::string cwd() { return player::cwd(); }

// a point on the panel's face, away from every control
void rest(int x = X, int y = Y) { move(x + 3, y + 150); }
void cancel(int x = X, int y = Y) { click(x + 70, y + 156); }
// the middle of list row i
void row(int i, int b = 1) { click(X + 40, Y + 44 + 7 * i, b); }

struct Filesel : ::testing::Test {
    std::string home, start, scratch;

    void SetUp() override
    {
        start = cwd();
        char tmpl[] = "/tmp/qfs.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        scratch = tmpl;
        home = scratch + "/home";
        mkdir(home.c_str(), 0755);
        mkdir((scratch + "/work").c_str(), 0755);
        ASSERT_EQ(chdir((scratch + "/work").c_str()), 0);
        setenv("HOME", home.c_str(), 1);
        vga256();
        qnormscreen();
        qcls(0);
        hl_buttons(0);
        ASSERT_EQ(minit(), 3);
        while (plat_kbhit()) plat_getkey();
        // fonts are measured by the loader, so the test font goes through it
        std::string fontfile = scratch + "/code.qfn";
        std::vector<uint8_t> font = codefont();
        FILE *f = fopen(fontfile.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(font.data(), 1, font.size(), f);
        fclose(f);
        filefont = qloadfont(fontfile.c_str());
        ASSERT_NE(filefont, nullptr);
        plan.clear();
        snaps.clear();
    }
    void TearDown() override
    {
        hl_on_tick(nullptr);
        hl_buttons(0);
        qfreefont(filefont);
        filefont = nullptr;
        mdeinit();
        if (chdir(start.c_str()) != 0) ADD_FAILURE() << "cannot return to " << start;
        std::string rm = "rm -rf '" + scratch + "'";
        if (system(rm.c_str()) != 0) ADD_FAILURE() << rm;
    }

    static void file(const std::string &name, int size = 0)
    {
        FILE *f = fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr) << name;
        for (int i = 0; i < size; i++) fputc('x', f);
        fclose(f);
    }
    static void dir(const std::string &name) { mkdir(name.c_str(), 0755); }

    // Runs the dialog on the plan; the chosen name, or "(null)".
    std::string run(const char *ext = "spr", block background = nullptr, int x = X, int y = Y)
    {
        // should the plan not end the dialog: Escape, then CANCEL
        player::current().rescue = {{0, 'b', 0, 0}, {0, 'k', ESC, 0}, {50, 'm', X + 70, Y + 156}, {50, 'b', 1, 0}, {70, 'b', 0, 0}};
        player::play(plan.evs);
        char *r = qfilesel(ext, "Pick", x, y, background);
        hl_on_tick(nullptr);
        EXPECT_EQ(player::current().rescued, 0) << "the plan did not end the dialog";
        player::current().rescue.clear();
        std::string s = r ? r : "(null)";
        free(r);
        return s;
    }
    std::string roots() const { return "/|<DRIVE>," + home + "|<DRIVE>"; }
};

std::string join(const std::vector<std::string> &v, size_t from = 0, size_t to = 15)
{
    std::string s;
    for (size_t i = from; i < to && i < v.size(); i++) s += (s.empty() ? "" : ",") + v[i];
    return s;
}

//----------------------------------------------------------------------------

TEST_F(Filesel, AnExtensionNotThreeCharactersLongReturnsNullWithoutDrawing)
{
    qcls(77);
    uint64_t t = hl_now();
    for (const char *ext : {"sp", "", "sprx", (const char *)nullptr})
        EXPECT_EQ(qfilesel(ext, "Pick", X, Y, nullptr), nullptr) << (ext ? ext : "null");
    std::vector<uint8_t> v(plat_vram(), plat_vram() + 64000);
    EXPECT_EQ(v, std::vector<uint8_t>(64000, 77));
    EXPECT_EQ(hl_now(), t);
}

TEST_F(Filesel, ListsRootsThenDirectoriesThenMatchingFilesEachInByteOrder)
{
    for (const char *d : {"zdir", "_dir", "Adir", "!dir", "d.spr"}) dir(d);
    file("b.spr", 1234);
    file("_z.spr");
    file("A.SPR", 5);
    file("B.Spr", 70000);
    file("c.txt", 3);
    file(".hid.spr");
    rest();
    snap();
    cancel();
    EXPECT_EQ(run(), "(null)");
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(join(rows(snaps[0].screen)), roots() +
                                        ",!dir|<DIR>,.|<DIR>,..|<DIR>,Adir|<DIR>,_dir|<DIR>,d.spr|<DIR>,zdir|<DIR>"
                                        ",A.SPR|5,B.Spr|70000,_z.spr|0,b.spr|1234,|,|");
}

TEST_F(Filesel, PanelLayout)
{
    rest();
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 1u);
    const std::vector<uint8_t> &v = snaps[0].screen;
    auto at = [&](int x, int y) { return (int)v[(Y + y) * 320 + X + x]; };
    struct probe {
        int x, y, colour;
    } probes[] = {
        {-1, -1, 0},    {165, 165, 0},   {0, 0, 254},     {164, 0, 254},   {164, 164, 255}, {1, 0, 253},
        {0, 1, 253},    {7, 10, 255},    {157, 19, 255},  {8, 11, 0},      {156, 18, 0},    {8, 40, 255},
        {146, 148, 255}, {9, 41, 253},   {145, 147, 253}, {150, 45, 253},  {160, 148, 255}, {9, 151, 253},
        {146, 161, 255}, {100, 29, 255}, {7, 24, 0},      {155, 52, 0},    {155, 136, 0},
    };
    for (auto &p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
    // texts: title centred, filters, scroll marks, CANCEL
    int w = 4 * 3;
    EXPECT_EQ(readtext(v, X + (162 - w) / 2, Y + 3, 254), "Pick");
    EXPECT_EQ(readtext(v, X + 9, Y + 26, 254), "*.spr");
    EXPECT_EQ(readtext(v, X + 66, Y + 26, 254), "*.*");
    EXPECT_EQ(readtext(v, X + 122, Y + 26, 254), "*.spr");
    EXPECT_EQ(readtext(v, X + 153, Y + 44, 254), "-");
    EXPECT_EQ(readtext(v, X + 153, Y + 141, 254), "+");
    EXPECT_EQ(readtext(v, X + 60, Y + 154, 254), "CANCEL");
}

// Rows of the thumb's column that are drawn in 255, as first..last.
std::pair<int, int> thumb(const std::vector<uint8_t> &v)
{
    int first = -1, last = -1;
    for (int y = Y + 54; y <= Y + 135; y++)
        if (v[y * 320 + X + 154] == 255) {
            if (first < 0) first = y - Y;
            last = y - Y;
        }
    return {first, last};
}

TEST_F(Filesel, ThumbLengthFollowsTheListLength)
{
    // with the two roots and "." and "..": 10 entries, then 40
    for (int i = 0; i < 6; i++) file("f" + std::to_string(i) + ".spr");
    rest();
    snap();
    cancel();
    run();
    for (int i = 6; i < 36; i++) file("f" + std::to_string(i) + ".spr");
    plan.clear();
    rest();
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(thumb(snaps[0].screen), std::make_pair(54, 135)) << "the whole track";
    // 81 * 15 / 41 = 29 below its top row, one row down for the top entry
    EXPECT_EQ(thumb(snaps[1].screen), std::make_pair(55, 84));
}

// A directory of 60 files: with the roots and the dots, 64 entries.
struct Long : Filesel {
    void SetUp() override
    {
        Filesel::SetUp();
        for (int i = 0; i < 60; i++) {
            char n[16];
            snprintf(n, sizeof n, "f%02d.spr", i);
            file(n);
        }
    }
    static std::string entry(int i) // entry i of the list, from 0
    {
        char n[24];
        snprintf(n, sizeof n, "f%02d.spr|0", i - 4);
        return n;
    }
};

TEST_F(Long, LeftButtonScrollsOncePerClickAndTheRightRepeatsWhileHeld)
{
    rest();
    move(X + 155, Y + 142); // the down button
    press(1);
    wait(300);
    press(0);
    snap();
    press(2);
    wait(300);
    press(0);
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 2u);
    std::vector<std::string> once = rows(snaps[0].screen), held = rows(snaps[1].screen);
    EXPECT_EQ(once[0], home + "|<DRIVE>");
    EXPECT_EQ(once[14], entry(15));
    // held long enough to reach the end, where it stops
    EXPECT_EQ(held[0], entry(49));
    EXPECT_EQ(held[14], entry(63));
    for (int i = 0; i < 15; i++) EXPECT_EQ(held[i], entry(49 + i)) << "row " << i;
}

TEST_F(Long, PagesAndLinesMoveTheList)
{
    rest();
    click(X + 155, Y + 130); // page down: below the thumb
    snap();
    click(X + 155, Y + 45); // line up
    snap();
    click(X + 155, Y + 56); // page up: above the thumb
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 3u);
    std::vector<std::string> pagedown = rows(snaps[0].screen), lineup = rows(snaps[1].screen);
    EXPECT_EQ(pagedown[0], entry(15));
    for (int i = 0; i < 15; i++) EXPECT_EQ(lineup[i], entry(14 + i)) << "row " << i;
    EXPECT_EQ(rows(snaps[2].screen)[0], "/|<DRIVE>");
}

TEST_F(Filesel, ScrollButtonsAtEitherEndChangeNothing)
{
    // 16 entries: one line of scrolling
    for (int i = 0; i < 12; i++) file("g" + std::to_string(i + 10) + ".spr");
    rest();
    snap();
    click(X + 155, Y + 45); // up at the top
    rest();
    snap();
    click(X + 155, Y + 142);
    rest();
    snap();
    click(X + 155, Y + 142); // down at the end
    rest();
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 4u);
    EXPECT_EQ(snaps[0].screen, snaps[1].screen);
    EXPECT_EQ(rows(snaps[2].screen)[14], "g21.spr|0");
    EXPECT_EQ(snaps[2].screen, snaps[3].screen);
}

TEST_F(Long, DraggingTheThumbToTheBottomShowsTheLastPageAndKeepsTheButtonsInStep)
{
    for (int i = 60; i < 200; i++) file("h" + std::to_string(i) + ".spr"); // 204 entries
    rest();
    move(X + 155, Y + 56); // on the thumb
    press(1);
    for (int y = Y + 60; y <= Y + 199; y += 10) move(X + 155, y);
    press(0);
    rest();
    snap();
    click(X + 155, Y + 142); // down: already at the end
    for (int i = 0; i < 13; i++) click(X + 155, Y + 56); // page up, 13 pages of 15 reach the top
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 2u);
    std::vector<std::string> end = rows(snaps[0].screen);
    EXPECT_EQ(end[14], "h99.spr|0");
    EXPECT_EQ(rows(snaps[1].screen)[0], "/|<DRIVE>");
}

// Rows drawn in the highlight colour.
std::vector<int> highlighted(const std::vector<uint8_t> &v)
{
    std::vector<int> r;
    for (int i = 0; i < 15; i++)
        if (rowcolour(v, i) == 0) r.push_back(i);
    return r;
}

TEST_F(Filesel, HoverHighlightsOneRowAndTheHighlightScrollsWithItsEntry)
{
    for (int i = 0; i < 16; i++) file("k" + std::to_string(i + 10) + ".spr"); // 20 entries
    rest();
    move(X + 40, Y + 64); // row 3
    snap();
    move(X + 40, Y + 78); // row 5
    snap();
    click(X + 155, Y + 142); // down: the highlighted entry moves to row 4
    snap();
    move(X + 40, Y + 50); // row 1
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 4u);
    EXPECT_EQ(highlighted(snaps[0].screen), std::vector<int>{3});
    EXPECT_EQ(highlighted(snaps[1].screen), std::vector<int>{5});
    EXPECT_EQ(highlighted(snaps[2].screen), std::vector<int>{4});
    EXPECT_EQ(rows(snaps[2].screen)[4], rows(snaps[1].screen)[5]);
    EXPECT_EQ(highlighted(snaps[3].screen), std::vector<int>{1});
}

TEST_F(Filesel, ClickingAFileReturnsItsNameAndRowsBelowTheListActOnTheLastEntry)
{
    file("a.spr");
    file("b.spr");
    struct {
        int y;
        const char *result;
    } cases[] = {
        {Y + 44 + 7 * 4, "a.spr"}, // row 4: after the roots and the dots
        {Y + 44 + 7 * 11, "b.spr"}, // an empty row
        {Y + 146, "(null)"},       // the three pixel rows under the last row
    };
    for (auto &c : cases) {
        hl_buttons(0); // a file ends the dialog while its click is held
        plan.clear();
        rest();
        click(X + 40, c.y);
        cancel();
        EXPECT_EQ(run(), c.result) << "y " << c.y;
    }
}

TEST_F(Filesel, TypedNameIsReturnedAsTyped)
{
    rest();
    type("new");
    key(LEFT); // a key without a character types nothing
    type(".spx");
    key(BKSP);
    type("r");
    key(ENTER);
    EXPECT_EQ(run(), "new.spr");
}

TEST_F(Filesel, LongTypedNameIsKeptWholeAndTheBoxShowsItsEnd)
{
    std::string name;
    for (int i = 0; i < 30; i++) name += (char)('a' + i % 26);
    name += "0123456789012345678901234567890123456789.spr";
    std::string over(300, 'q');
    rest();
    type(name + "extra-to-rub-out");
    for (int i = 0; i < 16; i++) key(BKSP);
    snap();
    for (int i = 0; i < 30; i++) key(BKSP);
    snap();
    key(ENTER);
    EXPECT_EQ(run(), name.substr(0, name.size() - 30));
    ASSERT_EQ(snaps.size(), 2u);
    std::string shown = readtext(snaps[0].screen, X + 9, Y + 12, 0);
    ASSERT_GE(shown.size(), 40u);
    EXPECT_EQ(name.substr(name.size() - shown.size()), shown);
    for (int y = Y + 11; y <= Y + 18; y++) EXPECT_EQ(snaps[0].screen[y * 320 + X + 157], 255) << "frame kept";
    // short enough again: the whole name is back in the box
    EXPECT_EQ(readtext(snaps[1].screen, X + 9, Y + 12, 0), name.substr(0, name.size() - 30));

    plan.clear();
    rest();
    type(over);
    key(ENTER);
    EXPECT_EQ(run(), std::string(255, 'q'));
}

TEST_F(Filesel, EscapeClearsTheNameBoxAndTheDialogGoesOn)
{
    rest();
    type("xyz");
    snap();
    key(ESC);
    snap();
    type("ok");
    key(ENTER);
    EXPECT_EQ(run(), "ok");
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(readtext(snaps[0].screen, X + 9, Y + 12, 0), "xyz");
    for (int y = Y + 11; y <= Y + 18; y++)
        for (int x = X + 8; x <= X + 156; x++) ASSERT_EQ(snaps[1].screen[y * 320 + x], 0) << x << "," << y;
}

TEST_F(Filesel, CancelPutsTheBackgroundBackAndFreesTheMouse)
{
    block bg = qallocblock(320, 200);
    for (int i = 0; i < 64000; i++) bg[4 + i] = (uint8_t)(i * 7 + i / 320);
    qputblock(0, 0, bg, 0);
    rest();
    snap();
    cancel();
    EXPECT_EQ(run("spr", bg), "(null)");
    EXPECT_NE(snaps[0].screen, std::vector<uint8_t>(bg + 4, bg + 4 + 64000));
    EXPECT_EQ(std::vector<uint8_t>(plat_vram(), plat_vram() + 64000), std::vector<uint8_t>(bg + 4, bg + 4 + 64000));
    hl_pointer(319, 199);
    EXPECT_EQ(mouse.x, 319);
    EXPECT_EQ(mouse.y, 199);
    hl_pointer(0, 0);
    EXPECT_EQ(mouse.x, 0);

    // without a background the panel stays where it was drawn
    plan.clear();
    rest();
    cancel();
    EXPECT_EQ(run(), "(null)");
    EXPECT_EQ(plat_vram()[(Y + 100) * 320 + X + 3], 254);
    qfreeblock(bg);
}

TEST_F(Filesel, FilterButtons)
{
    file("a.spr");
    file("b.txt");
    file("c.TXT");
    file("d.pal");
    rest();
    click(X + 80, Y + 28); // all files
    rest();
    snap();
    click(X + 20, Y + 28); // typed extension
    type("txt");
    key(ENTER);
    rest();
    snap();
    click(X + 130, Y + 28); // the caller's
    rest();
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(join(rows(snaps[0].screen), 4, 8), "a.spr|0,b.txt|0,c.TXT|0,d.pal|0");
    EXPECT_EQ(readtext(snaps[0].screen, X + 9, Y + 26, 254), "*.*  ");
    EXPECT_EQ(join(rows(snaps[1].screen), 4, 7), "b.txt|0,c.TXT|0,|");
    EXPECT_EQ(readtext(snaps[1].screen, X + 9, Y + 26, 254), "*.txt");
    EXPECT_EQ(join(rows(snaps[2].screen), 4, 6), "a.spr|0,|");
    EXPECT_EQ(readtext(snaps[2].screen, X + 9, Y + 26, 254), "*.spr");
}

TEST_F(Filesel, DirectoriesAndRootsAreEntered)
{
    dir("sub");
    file("sub/in.spr", 9);
    file("top.spr");
    std::string work = cwd();
    rest();
    row(4); // sub
    rest();
    snap();
    row(3); // ..
    rest();
    snap();
    row(0); // the root "/"
    rest();
    snap();
    row(1); // home
    rest();
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 4u);
    EXPECT_EQ(snaps[0].cwd, work + "/sub");
    EXPECT_EQ(join(rows(snaps[0].screen), 2, 6), ".|<DIR>,..|<DIR>,in.spr|9,|");
    EXPECT_EQ(snaps[1].cwd, work);
    EXPECT_EQ(join(rows(snaps[1].screen), 4, 6), "sub|<DIR>,top.spr|0");
    EXPECT_EQ(snaps[2].cwd, "/");
    EXPECT_EQ(snaps[3].cwd, home);

    // a file picked after moving is named relative to where the user went
    ASSERT_EQ(chdir(work.c_str()), 0);
    plan.clear();
    rest();
    row(4);
    row(4);
    EXPECT_EQ(run(), "in.spr");
    EXPECT_EQ(cwd(), work + "/sub");
}

TEST_F(Filesel, ARootThatCannotBeEnteredLeavesDirectoryAndListAlone)
{
    setenv("HOME", (scratch + "/gone").c_str(), 1);
    file("a.spr");
    std::string work = cwd();
    rest();
    snap();
    row(1);
    snap();
    cancel();
    run();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(rows(snaps[1].screen)[1], scratch + "/gone|<DRIVE>");
    EXPECT_EQ(snaps[1].cwd, work);
    EXPECT_EQ(rows(snaps[1].screen), rows(snaps[0].screen));
}

TEST_F(Filesel, LongNamesAreCutInTheirRowAndReturnedWhole)
{
    std::string name = std::string(200, 'n') + ".spr";
    file(name, 42);
    rest();
    snap();
    row(4);
    EXPECT_EQ(run(), name);
    ASSERT_EQ(snaps.size(), 1u);
    std::string shown = rows(snaps[0].screen)[4];
    EXPECT_EQ(shown, std::string(25, 'n') + "|42");
    // nothing of the row spills onto the list's frame or the scroll bar
    for (int y = Y + 40; y <= Y + 148; y++) EXPECT_EQ(snaps[0].screen[y * 320 + X + 146], 255);
}

TEST_F(Filesel, PanelIsDraggedByItsTitleStrip)
{
    block bg = qallocblock(320, 200);
    for (int i = 0; i < 64000; i++) bg[4 + i] = (uint8_t)(1 + i % 97);
    qputblock(0, 0, bg, 0);
    rest();
    snap();
    move(X + 80, Y + 5);
    press(1);
    for (int i = 1; i <= 8; i++) {
        move(X + 80 + 5 * i, Y + 5 + 5 * i); // held at the screen's edge
        if (i == 4) snap(); // the outline at (80, 30)
    }
    press(0);
    rest(100, 35);
    snap();
    cancel(100, 35);
    EXPECT_EQ(run("spr", bg), "(null)");
    ASSERT_EQ(snaps.size(), 3u);
    const std::vector<uint8_t> &before = snaps[0].screen, &moving = snaps[1].screen;
    for (int p : {30 * 320 + 80, 31 * 320 + 81, 194 * 320 + 244, 100 * 320 + 81})
        EXPECT_EQ(moving[p], before[p] ^ 128) << p % 320 << "," << p / 320;
    for (int p : {32 * 320 + 82, 100 * 320 + 82}) EXPECT_EQ(moving[p], before[p]) << p % 320 << "," << p / 320;
    const std::vector<uint8_t> &v = snaps[2].screen;
    EXPECT_EQ(v[(Y + 100) * 320 + X + 3], bg[4 + (Y + 100) * 320 + X + 3]) << "the old place shows the background";
    EXPECT_EQ(v[33 * 320 + 150], bg[4 + 33 * 320 + 150]);
    EXPECT_EQ(v[35 * 320 + 100], 254);
    EXPECT_EQ(v[199 * 320 + 264], 255);
    EXPECT_EQ(readtext(v, 100 + 60, 35 + 154, 254), "CANCEL");
    qfreeblock(bg);
}

TEST_F(Filesel, PanelPartlyOffTheScreenIsClippedAndStillWorks)
{
    for (int i = 0; i < 30; i++) file("m" + std::to_string(i + 10) + ".spr");
    move(250, 190);
    move(239, 140); // the list's last rows
    type("a");
    key(ENTER);
    EXPECT_EQ(run("spr", nullptr, 230, 100), "a");
}

} // namespace
