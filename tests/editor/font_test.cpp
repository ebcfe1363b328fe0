// Sprites to font: the bytes of the QFN file, glyphs cut to 64 x 64 and
// padded to whole bytes, the size limit of 16-bit offsets, and the command
// with its failures.
#include "edtest.h"
#include "support/files.h"
#include "files/font.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

using namespace ed;
using namespace files;

struct Font : ::testing::Test {
    homedir home;
    void SetUp() override { fresh(); }
    void TearDown() override { fresh(); }
};

unsigned u16(const std::string &s, size_t at) { return (unsigned char)s[at] | (unsigned char)s[at + 1] << 8; }

// A w x h sprite whose pixel (x, y) is colour f(x, y).
template <typename F> block drawn(int w, int h, F f)
{
    block b = qallocblock(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) b[4 + y * w + x] = (unsigned char)f(x, y);
    return b;
}

TEST_F(Font, OneFiveBySevenGlyphGivesThe792ByteFileAndReadsBack)
{
    sprites[65] = drawn(5, 7, [](int x, int y) { return (x + y) % 2 ? 0 : 200 + x; });
    sprites[128] = solid(8, 8, 3); // beyond the font
    ASSERT_EQ(create_font("A.QFN"), 1);
    std::string f = slurp(home.file("A.QFN"));
    ASSERT_EQ(f.size(), 792u);
    EXPECT_EQ(f.substr(0, 15), "QMX Font File  ");
    unsigned table = u16(f, 15);
    EXPECT_EQ(table, 792u - 256);
    for (unsigned c = 0; c < 128; c++) {
        unsigned at = u16(f, table + 2 * c);
        EXPECT_EQ(at, 17 + 4 * c + (c > 65 ? 7 : 0)) << c;
        EXPECT_EQ(u16(f, at), c == 65 ? 5u : 0u) << c;
        EXPECT_EQ(u16(f, at + 2), c == 65 ? 7u : 0u) << c;
    }
    for (int y = 0; y < 7; y++) EXPECT_EQ((unsigned char)f[277 + 4 + y], y % 2 ? 0x50 : 0xA8) << y;
    EXPECT_EQ(pixel(40, 60), 0); // the display is cleared afterwards

    // the toolkit reads it and draws the glyph
    qmxfont font = qloadfont("A.QFN");
    ASSERT_TRUE(font);
    qcls(0);
    qtextcolor(9);
    qtexttransparent(0);
    EXPECT_EQ(qoutchar(65, 10, 10, font), 5);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 6; x++) EXPECT_EQ(pixel(10 + x, 10 + y), x < 5 && y < 7 && (x + y) % 2 == 0 ? 9 : 0) << x << "," << y;
    qfreefont(font);
}

TEST_F(Font, GlyphsAreCutTo64AndPaddedToWholeBytes)
{
    struct {
        int w, h, gw, gh, rowbytes;
    } cases[] = {{9, 2, 9, 2, 2}, {8, 1, 8, 1, 1}, {80, 80, 64, 64, 8}, {1, 70, 1, 64, 1}};
    for (auto &c : cases) {
        qfreesprites(sprites, 0, 2000);
        // every pixel set except column 1; beyond column 63 every pixel is 0
        sprites[0] = drawn(c.w, c.h, [](int x, int) { return x == 1 || x > 63 ? 0 : 77; });
        ASSERT_EQ(create_font("G.QFN"), 1);
        std::string f = slurp(home.file("G.QFN"));
        unsigned at = u16(f, u16(f, 15));
        ASSERT_EQ(at, 17u);
        EXPECT_EQ(u16(f, at), (unsigned)c.gw);
        EXPECT_EQ(u16(f, at + 2), (unsigned)c.gh);
        EXPECT_EQ(u16(f, u16(f, 15) + 2), 17u + 4 + (unsigned)(c.gh * c.rowbytes)); // code 1's record follows
        for (int y = 0; y < c.gh; y++)
            for (int b = 0; b < c.rowbytes; b++) {
                unsigned want = 0;
                for (int k = 0; k < 8; k++) {
                    int x = 8 * b + k;
                    if (x < c.gw && x != 1) want |= 0x80 >> k;
                }
                EXPECT_EQ((unsigned char)f[at + 4 + y * c.rowbytes + b], want) << c.w << "x" << c.h << " row " << y;
            }
    }
}

TEST_F(Font, AFontPast65535BytesIsRefusedAndNothingWritten)
{
    // 785 bytes of header, records and table; 126 glyphs of 512 bytes and
    // one of 56 x 34 (7 bytes a row) make 65535 bytes
    for (int c = 0; c < 126; c++) sprites[c] = solid(64, 64, 1);
    sprites[126] = solid(56, 34, 1);
    EXPECT_EQ(fontsize(), 65535u);
    ASSERT_EQ(create_font("BIG.QFN"), 1);
    qmxfont font = qloadfont("BIG.QFN");
    EXPECT_TRUE(font);
    qfreefont(font);

    sprites[127] = solid(1, 1, 1); // one byte more
    EXPECT_EQ(fontsize(), 65536u);
    qcls(5);
    errno = 0;
    EXPECT_EQ(create_font("BIGGER.QFN"), 0);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(slurp(home.file("BIGGER.QFN")), "");
    EXPECT_EQ(pixel(10, 10), 5); // refused before anything is drawn
    qfreesprites(sprites, 0, 127);
    for (int c = 0; c < 128; c++) sprites[c] = solid(80, 80, 1);
    EXPECT_EQ(create_font("BIGGER.QFN"), 0);
}

TEST_F(Font, TheCommandAsksChoosesAndReportsAFailure)
{
    sprites[65] = solid(5, 7, 1);
    auto run = [](const char *name, uint64_t snap) {
        std::vector<ev> evs = click(150, 100, 104); // OK in the question
        uint64_t t = type(evs, 400, name);
        evs.push_back({t + 10, 'k', ENTER, 0});
        playsnaps(evs, {snap});
        spritefont();
    };
    auto before = screen();
    run("F.QFN", 0);
    EXPECT_EQ(slurp(home.file("F.QFN")).size(), 792u);
    EXPECT_EQ(screen(), before); // the screen comes back

    mkdir(home.file("D.QFN").c_str(), 0755);
    run("D.QFN", 900);
    ASSERT_EQ(snaps().size(), 1u);
    EXPECT_TRUE(textis(snaps()[0].screen, 160 - 4 * 27, 94, 255, "Save failed: Is a directory"));
    EXPECT_EQ(screen(), before);

    // CANCEL: nothing
    play(click(150, 200, 104));
    spritefont();
    EXPECT_EQ(screen(), before);
}

} // namespace
