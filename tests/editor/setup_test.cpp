// The settings file, the setup loop, the title screen, the reveal pattern
// and the quit question asked for by the host.
#include "edtest.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ed;

struct Setup : ::testing::Test {
    std::string dir;
    char here[4096];
    void SetUp() override
    {
        fresh();
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        char tmpl[] = "/tmp/qspr-setup-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        snprintf(origpath, sizeof origpath, "%s", dir.c_str()); // the editor started here
    }
    void TearDown() override
    {
        fresh();
        ASSERT_EQ(chdir(here), 0);
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
};

std::string cfgbytes()
{
    std::ifstream f("razozav.cfg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(Setup, ConfigFileIsSixLittleEndianBytes)
{
    EXPECT_EQ(find_config(), 0);
    set_colorlock = 0, set_sound = 1, set_backup = 1;
    save_config();
    EXPECT_EQ(find_config(), 1);
    EXPECT_EQ(cfgbytes(), std::string("\0\0\1\0\1\0", 6));

    std::ofstream("razozav.cfg", std::ios::binary) << std::string("\2\0\0\0\7\1", 6);
    load_config();
    EXPECT_EQ(set_colorlock, 2);
    EXPECT_EQ(coloroff, 2);
    EXPECT_EQ(set_sound, 0);
    EXPECT_EQ(set_backup, 0x107);

    // a short file sets only the fields it holds
    std::ofstream("razozav.cfg", std::ios::binary) << std::string("\1\0\5", 3);
    set_sound = 9, set_backup = 9;
    load_config();
    EXPECT_EQ(set_colorlock, 1);
    EXPECT_EQ(set_sound, 9);
    EXPECT_EQ(set_backup, 9);
}

TEST_F(Setup, TogglesFlipToZeroOrOneAndOnlySaveConfigWrites)
{
    set_colorlock = 2, set_sound = 1, set_backup = 0;
    coloroff = 2;
    save_config();
    draw_setup();
    // COLOR LOCK (2 counts as ON: once gives 0), SOUND twice, BACKUPS, EXIT
    play(click(10, 136, 88) + click(100, 136, 102) + click(200, 136, 102) + click(300, 136, 116) +
         click(400, 278, 184));
    check_config();
    EXPECT_EQ(set_colorlock, 0);
    EXPECT_EQ(coloroff, 0);
    EXPECT_EQ(set_sound, 1);
    EXPECT_EQ(set_backup, 1);
    EXPECT_EQ(cfgbytes(), std::string("\2\0\1\0\0\0", 6));
    play(click(10, 136, 88) + click(100, 60, 184));
    check_config();
    EXPECT_EQ(cfgbytes(), std::string("\1\0\1\0\1\0", 6));
}

// The configuration is the start-up folder's, wherever the file selector
// has moved the current folder since; one that cannot be written says why
// and keeps the old file.
TEST_F(Setup, ConfigLivesInTheStartFolderAndAFailedSaveSaysWhy)
{
    ASSERT_EQ(mkdir("sub", 0755), 0);
    ASSERT_EQ(chdir("sub"), 0);
    set_sound = 0;
    ASSERT_EQ(save_config(), 0);
    EXPECT_EQ(cfgbytes(), ""); // nothing in the folder moved into
    EXPECT_EQ(find_config(), 1);
    set_sound = 9;
    load_config();
    EXPECT_EQ(set_sound, 0);
    ASSERT_EQ(chdir(".."), 0);
    EXPECT_EQ(cfgbytes(), std::string("\0\0\0\0\1\0", 6));

    ASSERT_EQ(chmod("razozav.cfg", 0444), 0);
    EXPECT_EQ(save_config(), -1);
    EXPECT_EQ(errno, EACCES);
    draw_setup();
    // SOUND back on, SAVE CONFIG, and a picture while the failure shows
    play(click(10, 136, 102) + click(100, 60, 184) + std::vector<ev>{{1100, 's', 0, 0}});
    snaps().clear();
    EXPECT_EQ(check_config(), 1);
    ASSERT_EQ(snaps().size(), 1u);
    const std::vector<uint8_t> &v = snaps()[0].screen;
    // "Save failed: Permission denied", 240 pixels: the panel's outline at
    // x 31 and 289, its text in 255
    EXPECT_EQ(pixel(v, 31, 100), 0);
    EXPECT_EQ(pixel(v, 289, 100), 0);
    EXPECT_TRUE(std::count(v.begin() + 97 * 320 + 40, v.begin() + 97 * 320 + 280, 255) > 20);
    EXPECT_EQ(cfgbytes(), std::string("\0\0\0\0\1\0", 6));
    EXPECT_EQ(set_sound, 1); // in force for the rest of the run all the same
    EXPECT_EQ(memcmp(mdrv.masks, qmxnormalcursor, sizeof mdrv.masks), 0);
}

TEST_F(Setup, TitleTakesAsLongWithoutSoundAndRestoresTheScreen)
{
    std::string run = QMX_BINARY_DIR "/run";
    if (access((run + "/qspr.dat").c_str(), R_OK) != 0) GTEST_SKIP() << "the data files are not built";
    snprintf(origpath, sizeof origpath, "%s", run.c_str());
    for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i * 7 % 64);
    qsetpalette(0, 255, palette);
    std::vector<uint8_t> screen(plat_vram(), plat_vram() + 64000);
    uint64_t took[2];
    for (int sound = 0; sound < 2; sound++) {
        set_sound = (int16_t)sound;
        int tones = hl_tones();
        uint64_t t = hl_now();
        registerscreen();
        took[sound] = hl_now() - t;
        EXPECT_EQ(hl_tones() - tones, sound);
        EXPECT_EQ(memcmp(screen.data(), plat_vram(), 64000), 0);
        EXPECT_EQ(qmxlibrary, nullptr);
        char now[4096];
        ASSERT_NE(getcwd(now, sizeof now), nullptr);
        EXPECT_EQ(dir, now);
        uint8_t rgb[3];
        plat_dac_read(200, rgb);
        EXPECT_EQ(rgb[0], palette[600]);
    }
    EXPECT_EQ(took[0], took[1]);
    EXPECT_GE(took[0], 2100u);
}

TEST_F(Setup, RevealSweepsEachTileFromTopRightToBottomLeft)
{
    make_dissolve();
    ASSERT_EQ(dissolve[0], 256);
    std::set<int> cells;
    int lastband = -1;
    for (int i = 0; i < 256; i++) {
        int x = dissolve[1 + 2 * i], y = dissolve[2 + 2 * i];
        cells.insert(y * 16 + x);
        int band = 15 - x + y;
        EXPECT_GE(band, lastband);
        lastband = band;
    }
    EXPECT_EQ(cells.size(), 256u);
    const int16_t head[] = {15, 0, 14, 0, 15, 1, 13, 0, 14, 1, 15, 2, 12, 0};
    const int16_t tail[] = {1, 14, 2, 15, 0, 14, 1, 15, 0, 15};
    EXPECT_EQ(memcmp(dissolve + 1, head, sizeof head), 0);
    EXPECT_EQ(memcmp(dissolve + 513 - 10, tail, sizeof tail), 0);
}

TEST_F(Setup, HostCloseRequestAsksTheQuitQuestion)
{
    tool = 5;
    play(click(100, 200, 104)); // CANCEL
    pressbutton(28);
    EXPECT_EQ(tool, 0);
    // asked while the palette hover has hidden the cursor: the question box
    // shows it all the same
    in_color_box = 1;
    moff();
    watchcursor(hl_now() + 300);
    play(click(500, 100, 104)); // OK
    pressbutton(28);
    EXPECT_EQ(cursorat(), 0);
    EXPECT_EQ(tool, 28);
    EXPECT_EQ(in_color_box, 0);
    EXPECT_EQ(mdrv.shown, 0);
}

} // namespace
