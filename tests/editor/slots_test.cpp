// The sprite bank: the slot strip, stepping and the slider, the slot field,
// Get and Put, insert and delete, the copy dialog, and the bank writer
// with its backup and its failures.
#include "edtest.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ed;

// Reuses the Editor fixture's setup and teardown unchanged, so every test here starts from the
// same editor state.
struct Slots : Editor {};

TEST_F(Slots, StripShowsCrossesBeyondTheBankEmptySlotsAndSprites)
{
    sprites[1] = pattern(3, 2, 40);
    newsprite();
    EXPECT_EQ(pixel(120, 133), 1); // left box: slot -1, a cross
    EXPECT_EQ(pixel(183, 197), 1);
    EXPECT_EQ(pixel(183, 133), 1);
    EXPECT_TRUE(shows(188, 135, 230, 142, 1)); // middle: "EMPTY"
    EXPECT_EQ(pixel(252, 133), 40);            // right: slot 1 unscaled
    // pattern fills each pixel with its base plus y times width plus x, as the Get test checks, so
    // column 2 of row 1 in this 3-wide sprite is 40 + 3 + 2 = 45, and x 255 is column 3, past the
    // sprite, so it stays 0.
    EXPECT_EQ(pixel(254, 134), 45);
    EXPECT_EQ(pixel(255, 133), 0);
    // larger than 64: scaled into the whole box, its size written over it
    sprites[0] = qallocblock(100, 80);
    // Pixel data starts four bytes into a block, after its size header, as the Put test's indexing
    // b[4 + y * 5 + x] also shows.
    memset(sprites[0] + 4, 50, 100 * 80);
    newsprite();
    // A 100x80 sprite still fills the box from 186,133 to its far corner at 249,196, so it is
    // scaled rather than clipped.
    EXPECT_EQ(pixel(186 + 63, 133 + 63), 50);
    EXPECT_EQ(pixel(186 + 40, 133 + 30), 50);
    // Six characters of 8 pixels each cover 48 pixels; the next check makes sure no seventh
    // character follows.
    EXPECT_TRUE(shows(188, 135, 188 + 6 * 8, 142, 1)); // "100x80"
    EXPECT_FALSE(shows(188 + 6 * 8, 135, 188 + 7 * 8, 142, 1));
    // With slot 2000 in the middle, the right box looks one past the last slot and the left box at
    // an empty slot 1999.
    snum = 2000;
    newsprite();
    EXPECT_EQ(pixel(252, 133), 1); // right box: slot 2001, a cross
    EXPECT_EQ(pixel(315, 197), 1);
    EXPECT_EQ(pixel(120, 133), 0); // left box: slot 1999, empty
    EXPECT_TRUE(shows(122, 135, 164, 142, 1));
}

TEST_F(Slots, StepsStopAtTheEndsAndTheRightButtonRepeats)
{
    struct {
        int from, x, buttons, to;
    } cases[] = {{2000, 310, 1, 2000}, {0, 190, 1, 0}, {5, 310, 1, 6}, {5, 190, 1, 4}, {5, 310, 2, 6}};
    for (auto &c : cases) {
        snum = (int16_t)c.from;
        // Queues a button release at time 5 so the press ends after one step; the last press below
        // queues none and so keeps stepping.
        play({{5, 'b', 0, 0}});
        press(c.x, 124, c.buttons);
        EXPECT_EQ(snum, c.to);
        // The slider thumb sits at 200 + snum / 20, so slot 6 gives 200 and slot 2000 gives 300.
        EXPECT_EQ(slide, 200 + c.to / 20);
    }
    press(NEXTBUTTON, 2); // still held: the next pass steps again
    EXPECT_EQ(snum, 7);
}

TEST_F(Slots, SliderMovesInStepsOfTwenty)
{
    struct {
        int to, snum;
    } cases[] = {{213, 260}, {300, 2000}, {200, 0}, {350, 2000}, {150, 0}};
    for (auto &c : cases) {
        play({{5, 'm', c.to, 123}, {10, 'b', 0, 0}});
        // Pressing one pixel inside the thumb grabs it; the queued move and release then drag and
        // drop it.
        press(slide + 1, 123);
        EXPECT_EQ(snum, c.snum) << c.to;
        EXPECT_EQ(slide, 200 + c.snum / 20);
        EXPECT_EQ(mouse.buttons, 0);
    }
    // a press right of the thumb at the end of the track never passes the
    // last slot, not even before the driver reports the confined position
    snum = 2000;
    // Brings the thumb to the end of the track, 200 + 2000 / 20 = 300, before pressing to its
    // right.
    sliderupdate();
    // Static so that the capture-less lambda can reach it; reset here because its value outlives
    // each run.
    static int highest;
    highest = 0;
    // Records the highest slot seen on each pass the watch hook reports, so a brief overshoot past
    // 2000 would be caught even if it was corrected later.
    watch() = [] { highest = std::max(highest, (int)snum); };
    play({{5, 'b', 0, 0}});
    press(302, 123);
    EXPECT_EQ(snum, 2000);
    EXPECT_EQ(highest, 2000);
}

TEST_F(Slots, SlotFieldTakesDigitsUpToTheLastSlot)
{
    struct {
        const char *typed;
        int snum;
    } cases[] = {{"9999", 2000}, {"12", 12}, {"", 0}, {"2000", 2000}, {"0042", 42}};
    for (auto &c : cases) {
        snum = 7;
        // DEL first clears the field's old contents; type returns the time after the last key, and
        // Enter follows 10 later.
        std::vector<ev> evs = {{5, 'b', 0, 0}, {10, 'k', DEL, 0}};
        uint64_t t = type(evs, 20, c.typed);
        evs.push_back({t + 10, 'k', ENTER, 0});
        play(evs);
        press(SLOTFIELD);
        EXPECT_EQ(snum, c.snum) << c.typed;
        EXPECT_EQ(slide, 200 + c.snum / 20);
    }
}

TEST_F(Slots, GetTakesASpriteIntoTheBufferCorner)
{
    // Filling with 9 shows that Get clears the parts of the buffer outside the sprite to 0.
    memset(spr, 9, sizeof spr);
    sprites[0] = pattern(10, 20, 1);
    play({{5, 'b', 0, 0}});
    press(GETBUTTON);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(rx, 10);
    EXPECT_EQ(ry, 20);
    EXPECT_EQ(mag, 6);
    int bad = 0;
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) bad += spr[x][y] != (x < 10 && y < 20 ? (unsigned char)(1 + y * 10 + x) : 0);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(pixel(2, 2), 1);
    // At magnification 6 the grid starts at 2,2, so cell 9,19, holding 1 + 190 + 9 = 200, is drawn
    // at 56,116.
    EXPECT_EQ(pixel(2 + 6 * 9, 2 + 6 * 19), 200);

    // larger than 64 x 64: the message, and the buffer stays
    qfreeblock(sprites[0]);
    sprites[0] = pattern(65, 3, 1);
    uint64_t t = hl_now();
    play({{5, 'b', 0, 0}});
    press(GETBUTTON);
    // The refusal waits at least 2000 time units while its message is shown.
    EXPECT_GE(hl_now() - t, 2000u);
    // The buffer and window from the earlier Get are untouched.
    EXPECT_EQ(spr[0][0], 1);
    EXPECT_EQ(rx, 10);

    // a sprite without pixels gives no window
    qfreeblock(sprites[0]);
    // A block 0 wide has no pixels, so the window keeps its 10x20 size.
    sprites[0] = qallocblock(0, 5);
    play({{5, 'b', 0, 0}});
    press(GETBUTTON);
    EXPECT_EQ(rx, 10);
    EXPECT_EQ(ry, 20);
}

TEST_F(Slots, PutStoresTheWindowAsAnIndependentBlock)
{
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)(x + 64 * (y & 3));
    // The window is 1-based and inclusive: columns 3 to 7 give width 5 and rows 4 to 6 give height
    // 3, read from spr[2..6][3..5].
    sx = 3, sy = 4, rx = 7, ry = 6;
    drawsprite();
    // Paints the raw buffer over the preview at 236,2, covering the frame that drawsprite drew, so
    // the last check can tell that Put redraws it.
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) {
            qsetcolor(spr[x][y]);
            qputpixel(236 + x, 2 + y);
        }
    snum = 4;
    // Slot 4 already holds a block, so Put must replace it rather than write into it.
    sprites[4] = pattern(2, 2, 1);
    play({{5, 'b', 0, 0}});
    press(PUTBUTTON);
    block b = sprites[4];
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(qgetblockwidth(b), 5);
    ASSERT_EQ(qgetblockheight(b), 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++) EXPECT_EQ(b[4 + y * 5 + x], spr[2 + x][3 + y]);
    EXPECT_EQ(pixel(186, 133), spr[2][3]); // the middle box
    EXPECT_EQ(pixel(236 + 2, 2 + 3), 253); // the frame is back
}

TEST_F(Slots, InsertAndDeleteMoveTheLaterSlots)
{
    block a = pattern(1, 1, 7), b = pattern(1, 1, 8), z = pattern(1, 1, 99);
    sprites[7] = a, sprites[8] = b, sprites[1999] = z;
    snum = 7;
    // Insert shifts slots 7 to 1999 up by one, leaving 7 empty; z moves from 1999 into the last
    // slot, 2000.
    insert();
    EXPECT_EQ(sprites[7], nullptr);
    EXPECT_EQ(sprites[8], a);
    EXPECT_EQ(sprites[9], b);
    EXPECT_EQ(sprites[2000], z);
    // Nothing can move past slot 2000, so a second insert changes nothing.
    insert(); // the last slot is taken: refused
    EXPECT_EQ(sprites[8], a);
    EXPECT_EQ(sprites[2000], z);
    delete_slot(); // slot 7 was empty: the later ones still close up
    EXPECT_EQ(sprites[7], a);
    EXPECT_EQ(sprites[1999], z);
    EXPECT_EQ(sprites[2000], nullptr);
    delete_slot();
    EXPECT_EQ(sprites[7], b);
    EXPECT_EQ(sprites[1998], z);
}

// Runs the copy dialog with the given range and presses Copy.
void copydialog(int from, int end, int to)
{
    // Sets the three ranges, queues a click on Copy at 117,137 and then runs the dialog.
    copyfrom = (int16_t)from, copyend = (int16_t)end, copyto = (int16_t)to;
    play(click(10, 117, 137));
    copysprites();
}

TEST_F(Slots, CopyRefusesOverlapsAndCopiesIndependently)
{
    sprites[10] = pattern(3, 3, 1);
    sprites[12] = pattern(70, 2, 5);
    // Slot 21 is where empty source slot 11 lands when copying 10 to 12 onto 20.
    sprites[11 + 10] = pattern(1, 1, 1); // under the empty source 11
    // Destination 11 overlaps source range 10 to 12, so the copy is refused with a sound of 200
    // and slot 21 keeps its block.
    copydialog(10, 12, 11);
    EXPECT_EQ(heard(), 200);
    EXPECT_EQ(sprites[11], nullptr);
    EXPECT_NE(sprites[21], nullptr);

    copydialog(10, 12, 20);
    EXPECT_EQ(heard(), 0);
    for (int k = 10; k <= 12; k++) {
        block s = sprites[k], d = sprites[k + 10];
        // Copying empty slot 11 must leave slot 21 empty, so an empty source clears its
        // destination.
        ASSERT_EQ(s == nullptr, d == nullptr) << k;
        if (!s) continue;
        // Each copy is a separate block with the same bytes, header included, so freeing one
        // leaves the other intact.
        EXPECT_NE(s, d);
        int n = qgetblockwidth(s) * qgetblockheight(s) + 4;
        EXPECT_EQ(memcmp(s, d, n), 0);
    }
    EXPECT_EQ(sprites[13], nullptr);
}

TEST_F(Slots, CopyDialogKeepsItsRangesInTheBank)
{
    struct {
        int from, end, to, x, y, wfrom, wend, wto;
    } cases[] = {
        {0, 0, 1, 117, 67, 0, 0, 1},            // start - at 0
        {3, 3, 1, 117, 86, 3, 3, 1},            // start + stops at the end
        {3, 5, 1, 202, 67, 3, 4, 1},            // end -
        {3, 5, 1998, 202, 86, 3, 5, 1998},      // end + would run the destination past 2000
        {3, 5, 1, 160, 100, 3, 5, 1},           // destination - stops at 1
        {0, 10, 1990, 160, 118, 0, 10, 1990},   // destination + would pass 2000
        {5, 9, 100, 117, 67, 4, 9, 100},        // start -
    };
    for (auto &c : cases) {
        copyfrom = (int16_t)c.from, copyend = (int16_t)c.end, copyto = (int16_t)c.to;
        // Clicks one arrow and then Abort at 200,137; the changed ranges stay even though nothing
        // is copied.
        play(click(10, c.x, c.y) + click(100, 200, 137)); // then Abort
        copysprites();
        // Prints the failing case's index within the table.
        EXPECT_EQ(copyfrom, c.wfrom) << &c - cases;
        EXPECT_EQ(copyend, c.wend) << &c - cases;
        EXPECT_EQ(copyto, c.wto) << &c - cases;
    }
}

//----------------------------------------------------------------------------
// The bank writer
//----------------------------------------------------------------------------

struct Files : Slots {
    std::string dir;
    void SetUp() override
    {
        Slots::SetUp();
        char tmpl[] = "/tmp/qspr-slots-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        // Each test gets its own fresh directory, which TearDown removes.
        dir = tmpl;
    }
    void TearDown() override
    {
        Slots::TearDown();
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    std::string path(const char *name) { return dir + "/" + name; }
};

std::string slurp(const std::string &p)
{
    std::ifstream f(p, std::ios::binary);
    // Returns the marker "<missing>" when the file cannot be opened, so a missing file and an
    // empty one stay distinct.
    if (!f) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void spit(const std::string &p, const std::string &s) { std::ofstream(p, std::ios::binary) << s; }

TEST_F(Files, BackupNameReplacesTheLastExtensionOfTheFilesOwnName)
{
    struct {
        const char *name, *backup;
    } cases[] = {{"SPRITES.SPR", "SPRITES.SPB"}, {"BANK", "BANK.SPB"},       {"a.b.spr", "a.b.SPB"},
                 {"v1.2/BANK", "v1.2/BANK.SPB"},  {"v1.2/x.spr", "v1.2/x.SPB"}, {"BANK.", "BANK.SPB"}};
    for (auto &c : cases) {
        char out[64];
        ASSERT_EQ(backupname(c.name, out, sizeof out), 0);
        EXPECT_STREQ(out, c.backup);
    }
    char small[8];
    // "SPRITES.SPB" needs 12 bytes with its terminator, which does not fit in 8, so -1 is
    // returned.
    EXPECT_EQ(backupname("SPRITES.SPR", small, sizeof small), -1);
}

TEST_F(Files, SavedBankHasTheLayoutAndLoadsBack)
{
    unsigned char pal[768];
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(i % 64);
    sprites[2] = pattern(3, 2, 10);
    sprites[5] = pattern(1, 1, 77);
    ASSERT_EQ(savesprites(pal, path("B.SPR").c_str()), 0);
    std::string s = slurp(path("B.SPR"));
    // The two bytes \4\0, the 13-character " Sprite File " and the 768-byte palette put the slot
    // count at offset 783, as 16-bit little-endian, and the slots from 785 on; here the count is
    // 5, the highest slot in use.
    std::string want = std::string("\4\0", 2) + " Sprite File " + std::string((char *)pal, 768) + std::string("\5\0", 2);
    want += std::string("\0\0\0\0", 4);                                       // slots 0, 1
    // A filled slot is the marker 1, then width and height as 16-bit values, then its pixels (10
    // to 15 for this 3x2 pattern); an empty slot is just two zero bytes.
    want += std::string("\1\0\3\0\2\0", 6) + "\x0a\x0b\x0c\x0d\x0e\x0f";      // slot 2
    want += std::string("\0\0\0\0", 4);                                       // slots 3, 4
    want += std::string("\1\0\1\0\1\0", 6) + "\x4d";                          // slot 5
    EXPECT_EQ(s, want);
    EXPECT_EQ(slurp(path("B.SPR.tmp")), "<missing>");

    qfreesprites(sprites, 0, 2000);
    ASSERT_EQ(savesprites(pal, path("E.SPR").c_str()), 0);
    s = slurp(path("E.SPR"));
    // An empty bank is written with a count of 2000 (d0 07) and 2001 empty slots of two bytes
    // each.
    ASSERT_EQ(s.size(), 785u + 2 * 2001);
    EXPECT_EQ(s.substr(783, 2), std::string("\xd0\x07", 2)); // 2000
    EXPECT_EQ(s.find_first_not_of('\0', 785), std::string::npos);

    unsigned char back[768];
    ASSERT_EQ(qloadsprites(back, path("B.SPR").c_str(), sprites, 0, 2000), 0);
    EXPECT_EQ(memcmp(back, pal, 768), 0);
    ASSERT_NE(sprites[2], nullptr);
    // Pixel index 5 of pattern(3, 2, 10) is 10 + 5 = 15.
    EXPECT_EQ(sprites[2][4 + 5], 15);
    EXPECT_EQ(sprites[3], nullptr);
}

TEST_F(Files, BackupOnlyOfAnExistingFileWithBackupsOn)
{
    sprites[0] = pattern(1, 1, 3);
    struct {
        bool exists;
        int backups;
        bool copied;
    } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
    for (auto &c : cases) {
        std::string f = path("S.SPR"), b = path("S.SPB");
        remove(f.c_str());
        remove(b.c_str());
        if (c.exists) spit(f, "old bank");
        set_backup = (int16_t)c.backups;
        ASSERT_EQ(savesprites(palette, f.c_str()), 0);
        EXPECT_EQ(slurp(b), c.copied ? "old bank" : "<missing>");
        // Slot 0 alone, a 1x1 sprite, adds a 2-byte marker, 4 bytes of size and 1 pixel after the
        // 785-byte header.
        EXPECT_EQ(slurp(f).size(), 785u + 2 + 4 + 1);
    }
}

TEST_F(Files, FailedSavesReportWhyAndKeepTheEarlierFiles)
{
    EXPECT_EQ(savesprites(palette, path("nodir/X.SPR").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);

    // a write error half way (the file size limit stands in for a full disk)
    std::string f = path("X.SPR"), b = path("X.SPB");
    spit(f, "earlier bank");
    spit(b, "earlier backup");
    // Two 64x64 sprites make the bank about 9000 bytes, well past the 4000-byte limit set below,
    // so the write fails part way.
    sprites[0] = pattern(64, 64, 0);
    sprites[1] = pattern(64, 64, 1);
    // With SIGXFSZ ignored, passing the limit makes the write fail with EFBIG instead of ending
    // the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old, lim;
    getrlimit(RLIMIT_FSIZE, &old);
    lim = old;
    lim.rlim_cur = 4000;
    setrlimit(RLIMIT_FSIZE, &lim);
    int r = savesprites(palette, f.c_str());
    // errno is saved before setrlimit and signal run, since either call may change it.
    int err = errno;
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(err, EFBIG);
    EXPECT_EQ(slurp(f), "earlier bank");
    EXPECT_EQ(slurp(b), "earlier backup");
    // and no temporary file is left beside them
    DIR *d = opendir(path("").c_str());
    ASSERT_NE(d, nullptr);
    std::vector<std::string> names;
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"X.SPB", "X.SPR"}));
}

TEST_F(Files, ReadOnlyBanksStayAndLinksAreWrittenThrough)
{
    sprites[0] = pattern(2, 2, 0);
    std::string ro = path("RO.SPR");
    spit(ro, "kept");
    chmod(ro.c_str(), 0444);
    EXPECT_EQ(savesprites(palette, ro.c_str()), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(slurp(ro), "kept");

    std::string real = path("REAL.SPR"), link = path("LINK.SPR");
    spit(real, "old");
    // The link's target is relative, so it resolves inside the same directory.
    ASSERT_EQ(symlink("REAL.SPR", link.c_str()), 0);
    set_backup = 0;
    ASSERT_EQ(savesprites(palette, link.c_str()), 0);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // The target gets the whole new bank: header plus marker, size and 4 pixels of the 2x2 sprite.
    EXPECT_EQ(slurp(real).size(), 785u + 2 + 4 + 4);
}

TEST_F(Files, CopyFileCopiesEveryChunkAndFailsCleanly)
{
    // Sizes sit on either side of 2048 and beyond twice that, so empty, partial, exact and
    // multi-chunk copies are all covered.
    for (size_t n : {0u, 1u, 2047u, 2048u, 2049u, 5000u}) {
        std::string data;
        for (size_t i = 0; i < n; i++) data += (char)(i * 31 % 251);
        spit(path("a"), data);
        ASSERT_EQ(copyfile(path("a").c_str(), path("b").c_str()), 0);
        EXPECT_EQ(slurp(path("b")), data) << n;
    }
    EXPECT_EQ(copyfile(path("none").c_str(), path("c").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
    // A source that cannot be opened leaves no destination file behind.
    EXPECT_EQ(slurp(path("c")), "<missing>");
    EXPECT_EQ(copyfile(path("a").c_str(), path("nodir/c").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
}

// Types a name into the file selector when it opens.
void answer(const char *name)
{
    std::vector<ev> evs;
    // Types the name from time 50 on, then presses Enter 10 after the last key.
    uint64_t t = type(evs, 50, name);
    evs.push_back({t + 10, 'k', ENTER, 0});
    play(evs);
}

// Loads and saves through the editor's commands, typing the name into the
// file selector.
TEST_F(Files, SaveAndLoadCommandsThroughTheFileSelector)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // Typed names are relative, so the test works inside the temporary directory and returns to
    // the old one at the end.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    sprites[3] = pattern(4, 4, 20);
    palette[3 * 253] = 5; // the bank's own idea of colour 253
    answer("T.SPR");
    savebank();
    // Slots 0 to 2 are empty (2 bytes each) and slot 3 adds a 2-byte marker, 4 bytes of size and
    // 16 pixels.
    EXPECT_EQ(slurp("T.SPR").size(), 785u + 2 * 3 + 2 + 4 + 16);

    qfreesprites(sprites, 0, 2000);
    snum = 9;
    answer("T.SPR");
    loadbank();
    ASSERT_NE(sprites[3], nullptr);
    // The last pixel of pattern(4, 4, 20) is 20 + 15 = 35.
    EXPECT_EQ(sprites[3][4 + 15], 35);
    EXPECT_EQ(snum, 0);
    // The value 5 saved for colour 253 is replaced on load, and the hardware palette is set as
    // well, as entry 254 shows.
    EXPECT_EQ(palette[3 * 253], 60); // the interface greys are forced
    uint8_t rgb[3];
    plat_dac_read(254, rgb);
    EXPECT_EQ(rgb[0], 45);

    // a file that is not there, or not a bank: the bank in memory is kept
    block kept = sprites[3];
    answer("NONE.SPR");
    loadbank();
    EXPECT_EQ(sprites[3], kept);
    FILE *f = fopen("JUNK.SPR", "wb");
    ASSERT_NE(f, nullptr);
    fputs("not a bank at all", f);
    fclose(f);
    answer("JUNK.SPR");
    loadbank();
    EXPECT_EQ(sprites[3], kept);
    ASSERT_EQ(chdir(here), 0);
}

} // namespace
