// The emulated machine under the toolkit: DAC expansion, the composited
// cursor, the text screen, the key queue and the DOS directory search.
#include "common/host.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

TEST(Platform, DacComponentsExpandByRepeatingTheTopBits)
{
    for (int c = 0; c < 64; c++) {
        int want = c * 255 / 63; // the expansion is within one of the exact scale
        EXPECT_NEAR(dac8((uint8_t)c), want, 1) << c;
        EXPECT_EQ(dac8((uint8_t)c) >> 2, c);
    }
    EXPECT_EQ(dac8(0), 0);
    EXPECT_EQ(dac8(63), 255);
}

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
    plat_setmode(3);
    EXPECT_EQ(vga.text[24][0], ' ');
    EXPECT_EQ(vga.crow, 0);
}

TEST(Platform, KeyQueueKeepsOrderAndScanCodes)
{
    while (kq_count()) kq_pop();
    hl_key(0x1E61);
    hl_key(0x4700);
    EXPECT_TRUE(plat_kbhit());
    EXPECT_EQ(plat_getkey(), 0x1E61);
    EXPECT_EQ(plat_getkey(), 0x4700);
    EXPECT_FALSE(plat_kbhit());
}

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

std::string contents(const std::string &n)
{
    std::string s;
    if (FILE *f = fopen(n.c_str(), "rb")) {
        for (int c; (c = fgetc(f)) != EOF;) s += (char)c;
        fclose(f);
    }
    return s;
}

void put(const std::string &n, const char *text)
{
    FILE *f = fopen(n.c_str(), "w");
    fputs(text, f);
    fclose(f);
}

// Replaces name with text through the file service; the commit's answer.
int replace(const std::string &name, const char *text, int (*create)(const char *, plat_newfile *) = plat_create)
{
    plat_newfile nf;
    if (create(name.c_str(), &nf) != 0) return -2;
    fputs(text, nf.f);
    return plat_commit(&nf, 1);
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

TEST_F(Dir, SearchMatchesExtensionsLooselyAndHidesDotFiles)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(find("*.spr", 0), (V{"OLD.SPR:0", "bank.spr:0", "big.spr:5"}));
    EXPECT_EQ(find("*.*", 0), (V{"OLD.SPR:0", "bank.spr:0", "big.spr:5", "noext:0", "pic.pcx:0"}));
    EXPECT_EQ(find("*.c  ", 0), V{});
    EXPECT_EQ(find("*.*", PLAT_A_DIR),
              (V{"../:0", "./:0", "OLD.SPR:0", "bank.spr:0", "big.spr:5", "noext:0", "pic.pcx:0", "sub/:0"}));
}

TEST_F(Dir, NewFilesReplaceOldOnesOnlyWhenComplete)
{
    put("keep.spr", "old");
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
    EXPECT_EQ(find("*.*", 0).size(), 6u); // no temporary file left

    // a full device reports the failure; a folder is refused
    ASSERT_EQ(plat_create("/dev/full", &nf), 0);
    for (int i = 0; i < 10000; i++) fputs("0123456789", nf.f);
    EXPECT_EQ(plat_commit(&nf, 1), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(plat_create("sub", &nf), -1);
    EXPECT_EQ(errno, EISDIR);
}

TEST_F(Dir, NamesUpToTheSystemsLimitCanBeReplaced)
{
    std::string longest = std::string(251, 'n') + ".spr"; // 255 bytes
    EXPECT_EQ(replace(longest, "one"), 0);
    EXPECT_EQ(replace(longest, "two"), 0);
    EXPECT_EQ(contents(longest), "two");
    EXPECT_EQ(replace(longest + "x", "three"), -1); // one byte more: the rename fails
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(find("*.*", 0).size(), 6u); // no temporary file left
}

// A FIFO would hold an open until another program opened its other end;
// it and a socket are refused at once, also behind a link.  A character
// device is written in place, but never read as a file.
TEST_F(Dir, SpecialFilesAreRefusedWithoutWaiting)
{
    ASSERT_EQ(mkfifo("pipe.spr", 0644), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    strcpy(addr.sun_path, "sock.spr");
    ASSERT_EQ(bind(sock, (sockaddr *)&addr, sizeof addr), 0);
    ASSERT_EQ(symlink("pipe.spr", "topipe.spr"), 0);
    for (const char *name : {"pipe.spr", "sock.spr", "topipe.spr"}) {
        EXPECT_EQ(replace(name, "x"), -2) << name;
        EXPECT_EQ(errno, EINVAL) << name;
    }
    EXPECT_EQ(replace("pipe.spr", "x", plat_create_nofollow), -2);

    // reading: only a plain file opens, a link to one too
    struct {
        const char *name;
        int err; // 0: opens
    } reads[] = {{"pipe.spr", EINVAL}, {"topipe.spr", EINVAL}, {"sock.spr", ENXIO}, {"/dev/zero", EINVAL},
                 {"sub", EISDIR}, {"gone.spr", ENOENT}, {"big.spr", 0}};
    ASSERT_EQ(symlink("big.spr", "tobig.spr"), 0);
    for (auto &r : reads) {
        errno = 0;
        FILE *f = plat_openread(r.name);
        EXPECT_EQ(f != nullptr, r.err == 0) << r.name;
        EXPECT_EQ(errno, r.err) << r.name;
        if (f) fclose(f);
    }
    FILE *big = plat_openread("tobig.spr");
    ASSERT_NE(big, nullptr);
    char text[8] = {};
    EXPECT_EQ(fread(text, 1, sizeof text, big), 5u);
    EXPECT_STREQ(text, "12345");
    fclose(big);
    close(sock);
    plat_newfile nf;
    ASSERT_EQ(plat_create("/dev/null", &nf), 0);
    EXPECT_STREQ(nf.temp, "");
    EXPECT_EQ(plat_commit(&nf, 1), 0);
}

// Saving over a link updates the file it names; the no-follow form replaces
// the link itself and leaves that file alone.
TEST_F(Dir, LinksAreWrittenThroughOnlyWhenFollowed)
{
    std::string outside = std::string(dir) + "/sub/real.spr";
    put(outside, "old");
    ASSERT_EQ(symlink(outside.c_str(), "link.spr"), 0);
    ASSERT_EQ(symlink("sub/gone.spr", "dangling.spr"), 0);
    EXPECT_EQ(replace("link.spr", "through"), 0);
    EXPECT_EQ(contents(outside), "through");
    struct stat st;
    ASSERT_EQ(lstat("link.spr", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    put(outside, "old");
    for (const char *name : {"link.spr", "dangling.spr"}) {
        EXPECT_EQ(replace(name, "here", plat_create_nofollow), 0) << name;
        ASSERT_EQ(lstat(name, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(contents(name), "here");
    }
    EXPECT_EQ(contents(outside), "old");
    EXPECT_NE(access("sub/gone.spr", F_OK), 0);
}

// With syncing on, a commit syncs the new file before the rename and the
// folder after it; a sync that fails fails the commit, and when it is the
// file's, the old file stays.
TEST_F(Dir, SavesSyncWhenAskedAndAFailedSyncFailsTheSave)
{
    struct {
        const char *what;
        int on, fail, rc, calls;
        const char *after;
    } cases[] = {
        {"off", 0, 0, 0, 0, "new"},
        {"on", 1, 0, 0, 2, "new"},
        {"file's sync fails", 1, 1, -1, 1, "old"},
        {"folder's sync fails", 1, 2, -1, 2, "new"},
    };
    for (auto &c : cases) {
        put("keep.spr", "old");
        plat_sync_saves(c.on);
        host_fail_sync(c.fail);
        int before = host_syncs();
        EXPECT_EQ(replace("keep.spr", "new"), c.rc) << c.what;
        if (c.rc) {
            EXPECT_EQ(errno, EIO) << c.what;
        }
        EXPECT_EQ(host_syncs() - before, c.calls) << c.what;
        EXPECT_EQ(contents("keep.spr"), c.after) << c.what;
        EXPECT_EQ(find("*.*", 0).size(), 6u) << c.what; // no temporary file left
    }
    // nothing to sync: a writer that gave up, a device
    int before = host_syncs();
    plat_newfile nf;
    ASSERT_EQ(plat_create("keep.spr", &nf), 0);
    EXPECT_EQ(plat_commit(&nf, 0), -1);
    EXPECT_EQ(replace("/dev/null", "x"), 0);
    EXPECT_EQ(host_syncs(), before);
    host_fail_sync(0);
    plat_sync_saves(0);
}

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
