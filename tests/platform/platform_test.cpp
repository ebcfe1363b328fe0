// The emulated machine under the toolkit: DAC expansion, the composited
// cursor, the text screen, the key queue and the DOS directory search.
#include "common/host.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(Platform, DacComponentsExpandByRepeatingTheTopBits)
{
    for (int c = 0; c < 64; c++) {
        // The check at 204 pins the top six bits of dac8's result to c, and this one keeps it near
        // the exact scale; for c = 32, want is 8160 / 63 = 129, so only 128 to 130 pass both.
        int want = c * 255 / 63; // the expansion is within one of the exact scale
        EXPECT_NEAR(dac8((uint8_t)c), want, 1) << c;
        EXPECT_EQ(dac8((uint8_t)c) >> 2, c);
    }
    EXPECT_EQ(dac8(0), 0);
    EXPECT_EQ(dac8(63), 255);
}

// The cursor shape is 16 screen-mask words then 16 cursor-mask words, the top bit being column 0:
// the cleared bit in shape[0] blacks out (0, 0), and the set bit in shape[17] inverts (0, 1),
// turning red 0xFF0000 into 0x00FFFF at the hot spot (10, 20) one row down.
TEST(Platform, CursorIsCompositedOverThePictureNotIntoIt)
{
    plat_setmode(0x13);
    uint8_t red[3] = {63, 0, 0};
    plat_dac_write(5, red);
    std::fill(vga.vram, vga.vram + 64000, 5);
    plat_mouse_reset();
    uint16_t shape[32] = {};
    for (int r = 0; r < 16; r++) shape[r] = 0xFFFF; // screen mask keeps the picture
    shape[0] = 0x7FFF;                             // ... except (0, 0): black
    shape[16 + 1] = 0x8000;                        // (0, 1): inverted
    plat_mouse_shape(0, 0, shape);
    drv_pointer(10, 20);
    std::vector<uint32_t> px(64000);
    vga_render_cursor(px.data());
    EXPECT_EQ(px[20 * 320 + 11], 0xFF0000u); // hidden after a reset: the picture only
    EXPECT_EQ(px[20 * 320 + 10], 0xFF0000u);
    plat_mouse_show();
    vga_render_cursor(px.data());
    EXPECT_EQ(px[20 * 320 + 10], 0x000000u);
    EXPECT_EQ(px[21 * 320 + 10], 0x00FFFFu);
    EXPECT_EQ(px[21 * 320 + 11], 0xFF0000u);
    for (int i = 0; i < 64000; i++) ASSERT_EQ(vga.vram[i], 5); // the frame buffer is untouched
}

// 85 characters on an 80-column screen put 80 on row 0 and the other 5 at columns 0 to 4 of row 1;
// after 30 more lines, scrolling keeps the newest on row 24, the last of 25.
TEST(Platform, TextScreenWrapsAndScrolls)
{
    plat_setmode(3);
    std::string line(85, 'x');
    vga_text_write(line.c_str());
    EXPECT_EQ(vga.text[0][79], 'x');
    EXPECT_EQ(vga.text[1][4], 'x');
    EXPECT_EQ(vga.text[1][5], ' ');
    for (int i = 0; i < 30; i++) {
        char buf[16];
        snprintf(buf, sizeof buf, "\nline %d", i);
        vga_text_write(buf);
    }
    EXPECT_EQ(std::string((const char *)vga.text[24], 7), "line 29");
    EXPECT_EQ(std::string((const char *)vga.text[23], 7), "line 28");
    // Setting the mode again blanks the text and puts the cursor back on row 0.
    plat_setmode(3);
    EXPECT_EQ(vga.text[24][0], ' ');
    EXPECT_EQ(vga.crow, 0);
}

TEST(Platform, KeyQueueKeepsOrderAndScanCodes)
{
    while (kq_count()) kq_pop();
    // Each key code carries the scan code in its high byte and the character in its low byte;
    // 0x4700 has no character.
    hl_key(0x1E61);
    hl_key(0x4700);
    EXPECT_TRUE(plat_kbhit());
    EXPECT_EQ(plat_getkey(), 0x1E61);
    EXPECT_EQ(plat_getkey(), 0x4700);
    EXPECT_FALSE(plat_kbhit());
}

// The virtual clock lets 70 retraces total slightly less than 1000 ms, while plat_delay advances
// it by exactly the milliseconds asked for.
TEST(Platform, RetraceComesSeventyTimesASecond)
{
    uint64_t t0 = hl_now();
    for (int i = 0; i < 70; i++) plat_retrace();
    uint64_t took = hl_now() - t0;
    EXPECT_GE(took, 985u);
    EXPECT_LE(took, 1001u);
    uint64_t t1 = hl_now();
    plat_delay(250);
    EXPECT_EQ(hl_now() - t1, 250u);
}

struct Dir : ::testing::Test {
    char old[4096], dir[64] = "/tmp/qmxfindXXXXXX";
    void SetUp() override
    {
        ASSERT_TRUE(getcwd(old, sizeof old));
        ASSERT_TRUE(mkdtemp(dir));
        ASSERT_EQ(chdir(dir), 0);
        for (const char *n : {"bank.spr", "OLD.SPR", "pic.pcx", ".hidden.spr", "noext"}) fclose(fopen(n, "w"));
        FILE *f = fopen("big.spr", "w");
        fputs("12345", f);
        fclose(f);
        mkdir("sub", 0755);
        mkdir(".git", 0755);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(old), 0);
        std::string cmd = std::string("rm -rf ") + dir;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    static std::vector<std::string> find(const char *pattern, int attrib)
    {
        std::vector<std::string> names;
        plat_find f;
        for (int r = plat_findfirst(pattern, attrib, &f); r == 0; r = plat_findnext(&f))
            names.push_back(std::string(f.name) + (f.attrib & PLAT_A_DIR ? "/" : "") + ":" + std::to_string(f.size));
        std::sort(names.begin(), names.end());
        return names;
    }
};

// OLD.SPR matching "*.spr" shows the extension is compared without case; dot files and .git never
// appear, while "." and ".." do once folders are asked for.
TEST_F(Dir, SearchMatchesExtensionsLooselyAndHidesDotFiles)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(find("*.spr", 0), (V{"OLD.SPR:0", "bank.spr:0", "big.spr:5"}));
    EXPECT_EQ(find("*.*", 0), (V{"OLD.SPR:0", "bank.spr:0", "big.spr:5", "noext:0", "pic.pcx:0"}));
    EXPECT_EQ(find("*.c  ", 0), V{});
    EXPECT_EQ(find("*.*", PLAT_A_DIR),
              (V{"../:0", "./:0", "OLD.SPR:0", "bank.spr:0", "big.spr:5", "noext:0", "pic.pcx:0", "sub/:0"}));
}

// plat_create writes elsewhere, so keep.spr keeps "old" until plat_commit gets 1; a 0 makes the
// commit return -1 and leaves the old file.
TEST_F(Dir, NewFilesReplaceOldOnesOnlyWhenComplete)
{
    FILE *f = fopen("keep.spr", "w");
    fputs("old", f);
    fclose(f);
    auto contents = [](const char *n) {
        std::string s;
        if (FILE *in = fopen(n, "rb")) {
            for (int c; (c = fgetc(in)) != EOF;) s += (char)c;
            fclose(in);
        }
        return s;
    };
    plat_newfile nf;
    ASSERT_EQ(plat_create("keep.spr", &nf), 0);
    fputs("new", nf.f);
    EXPECT_EQ(contents("keep.spr"), "old"); // untouched until committed
    EXPECT_EQ(plat_commit(&nf, 0), -1);     // the writer gave up
    EXPECT_EQ(contents("keep.spr"), "old");
    ASSERT_EQ(plat_create("keep.spr", &nf), 0);
    fputs("new", nf.f);
    EXPECT_EQ(plat_commit(&nf, 1), 0);
    EXPECT_EQ(contents("keep.spr"), "new");
    // Six files: the five visible ones from SetUp plus keep.spr.
    EXPECT_EQ(find("*.*", 0).size(), 6u); // no temporary file left

    // a full device reports the failure; a folder is refused
    ASSERT_EQ(plat_create("/dev/full", &nf), 0);
    // 100000 bytes go to /dev/full, and the failure surfaces at commit with errno ENOSPC.
    for (int i = 0; i < 10000; i++) fputs("0123456789", nf.f);
    EXPECT_EQ(plat_commit(&nf, 1), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(plat_create("sub", &nf), -1);
    EXPECT_EQ(errno, EISDIR);
}

// Drive 0 maps to "/" and drive 7 fails; plat_chdir and plat_getcwd take and return host paths.
TEST_F(Dir, RootsStandForDrives)
{
    char buf[4096];
    ASSERT_EQ(plat_root(0, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "/");
    EXPECT_NE(plat_root(7, buf, sizeof buf), 0);
    EXPECT_EQ(plat_chdir("sub"), 0);
    ASSERT_EQ(plat_getcwd(buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf).substr(std::string(buf).size() - 4), "/sub");
    EXPECT_NE(plat_chdir("nowhere"), 0);
}

} // namespace
