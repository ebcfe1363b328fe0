// Text output: the pixel rule of the text modes, clipping, text-grid mode,
// QFN fonts (well-formed and hostile), measuring, formatted output and the
// flashing cursor.
#include "qmx5.h"
#include "platform.h"
#include "script/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One QFN character: its code, size and a pixel predicate.
struct qfn_char {
    // Width and height in pixels; on(x, row) says whether that pixel is set.
    int code, w, h;
    std::function<bool(int, int)> on;
};

// Writes n as a little-endian 16-bit value; bits above 16 are dropped.
void put16(std::vector<unsigned char> &v, size_t at, unsigned n)
{
    v[at] = (unsigned char)n;
    v[at + 1] = (unsigned char)(n >> 8);
}

// A QFN image laid out as the font writer does: header, records, table.
// Codes without a character point at a 0 x 0 record.
std::vector<unsigned char> make_qfn(const std::vector<qfn_char> &chars)
{
    // Header of 17 bytes: a 15-byte signature, then the table offset as 16 bits at byte 15.
    std::vector<unsigned char> v(17);
    memcpy(v.data(), "QMX Font File  ", 15);
    // A shared 4-byte record of zeros, meaning width 0 and height 0.
    size_t empty = v.size();
    v.resize(v.size() + 4);
    // 128 codes, each pointing at the empty record until a character takes its slot.
    std::vector<size_t> rec(128, empty);
    for (const qfn_char &c : chars) {
        rec[c.code] = v.size();
        // Rows are padded to whole bytes: width 12 gives 2 bytes, 16 gives 2, and 17 gives 3.
        int bpr = (c.w + 7) / 8;
        v.resize(v.size() + 4 + (size_t)bpr * c.h);
        put16(v, rec[c.code], c.w);
        put16(v, rec[c.code] + 2, c.h);
        for (int r = 0; r < c.h; r++)
            for (int x = 0; x < c.w; x++)
                if (c.on(x, r)) v[rec[c.code] + 4 + r * bpr + x / 8] |= (unsigned char)(0x80 >> (x % 8));
    }
    // The table follows the last record and holds 128 16-bit offsets (256 bytes); all offsets must
    // stay below 65536.
    size_t table = v.size();
    put16(v, 15, (unsigned)table);
    v.resize(table + 256);
    for (int i = 0; i < 128; i++) put16(v, table + 2 * i, (unsigned)rec[i]);
    return v;
}

// The font is loaded from a file, so the bytes are written out, loaded and then the file is
// removed; the tests go on to use the font without it.
qmxfont load_bytes(const std::vector<unsigned char> &v)
{
    // one file per process: the tests run in parallel
    std::string path = "draw_text_test" + std::to_string(getpid()) + ".qfn";
    const char *name = path.c_str();
    FILE *f = fopen(name, "wb");
    EXPECT_NE(f, nullptr);
    // If the file can't be created, the test fails and the caller gets null.
    if (!f) return nullptr;
    // An empty vector still leaves an empty file behind, which the "empty file" case relies on.
    if (!v.empty()) fwrite(v.data(), 1, v.size(), f);
    fclose(f);
    qmxfont font = qloadfont(name);
    remove(name);
    return font;
}

// True where x + 2y is a multiple of 3, for example (0,0), (3,0), (1,1) and (2,2); every row has
// both set and clear pixels.
bool checker(int x, int y) { return (x + 2 * y) % 3 == 0; }

// A ROM code whose glyph has both set and clear bits.
int mixed_rom_code()
{
    // Codes below 33 are skipped. Returns -1 if no glyph mixes set and clear bits.
    for (int c = 33; c < 256; c++) {
        const uint8_t *g = plat_romfont() + c * 8;
        bool set = false, clear = false;
        for (int r = 0; r < 8; r++) {
            set |= g[r] != 0;
            clear |= g[r] != 0xFF;
        }
        if (set && clear) return c;
    }
    return -1;
}

// The ROM table has 8 bytes per glyph, one per row, with the top bit leftmost.
bool rom_bit(int code, int x, int y) { return plat_romfont()[code * 8 + y] & (0x80 >> x); }

struct Text : ::testing::Test {
    void SetUp() override
    {
        // Screen colour 9, text 15 on 4, transparency 2 and grid off. Grid mode is global state,
        // so TearDown turns it off again for the next test.
        vga256();
        qnormscreen();
        qcls(9);
        qtextcolor(15);
        qtextbackground(4);
        qtexttransparent(2);
        qtextgrid(0);
    }
    void TearDown() override { qtextgrid(0); }
};

TEST_F(Text, PixelRuleOfTheThreeModes)
{
    int code = mixed_rom_code();
    ASSERT_GE(code, 0);
    qmxfont font = load_bytes(make_qfn({{code, 11, 9, checker}}));
    ASSERT_NE(font, nullptr);
    // Expected colours for set and clear bits. Mode 0 paints only set bits (clear ones keep the
    // screen's 9), mode 1 paints only clear bits, and modes 2 and 7 paint both.
    struct { int mode, set, clear; } cases[] = {{0, 15, 9}, {1, 9, 4}, {2, 15, 4}, {7, 15, 4}};
    for (auto m : cases) {
        for (qmxfont f : {(qmxfont) nullptr, font}) {
            qcls(9);
            qtexttransparent(m.mode);
            int w = qoutchar(code, 20, 30, f);
            int h = f ? 9 : 8;
            EXPECT_EQ(w, f ? 11 : 8);
            // The scan extends past the glyph on every side to show that nothing outside its box
            // changed.
            for (int y = 18; y < 50; y++)
                for (int x = 10; x < 40; x++) {
                    int want = 9;
                    if (x >= 20 && x < 20 + w && y >= 30 && y < 30 + h) {
                        bool bit = f ? checker(x - 20, y - 30) : rom_bit(code, x - 20, y - 30);
                        want = bit ? m.set : m.clear;
                    }
                    ASSERT_EQ(qgetpixel(x, y), want) << "mode " << m.mode << (f ? " qfn" : " rom") << " at " << x << "," << y;
                }
        }
    }
    qfreefont(font);
}

// Clipping trims a glyph and never moves it: drawn under a clip, a glyph is
// the unclipped glyph with the pixels outside the clip left alone.
TEST_F(Text, ClippingTrimsOnEverySide)
{
    int code = mixed_rom_code();
    qmxfont font = load_bytes(make_qfn({{code, 13, 11, checker}}));
    ASSERT_NE(font, nullptr);
    const int cx1 = 100, cy1 = 60, cx2 = 140, cy2 = 90;
    // Positions that cross each clip edge and corner, plus some lying just beyond it.
    int positions[][2] = {{97, 57}, {95, 70}, {120, 57}, {135, 70}, {120, 85}, {137, 87}, {90, 50}, {141, 70}, {120, 91}, {88, 70}};
    for (qmxfont f : {(qmxfont) nullptr, font})
        for (auto &p : positions) {
            qcls(9);
            int wfull = qoutchar(code, p[0], p[1], f);
            block ref = qnewblock(0, 0, 319, 199);
            qcls(9);
            qclip(cx1, cy1, cx2, cy2);
            // The returned width stays the full glyph width even when clipping trims the glyph.
            EXPECT_EQ(qoutchar(code, p[0], p[1], f), wfull);
            for (int y = 0; y < 200; y++)
                for (int x = 0; x < 320; x++) {
                    bool inside = x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2;
                    int want = inside ? ref[4 + y * 320 + x] : 9;
                    ASSERT_EQ(qgetpixel(x, y), want) << (f ? "qfn" : "rom") << " glyph at " << p[0] << "," << p[1] << " pixel " << x << "," << y;
                }
            qfreeblock(ref);
            // Resets the clip before the next position.
            qnormscreen();
        }
    qfreefont(font);
}

TEST_F(Text, TopRowsAboveTheClipAreSkipped)
{
    // Only row 3 is lit. Drawn at y 47, that row lands on y 50, the clip's top row, and
    // transparency 0 leaves the rest untouched.
    qmxfont font = load_bytes(make_qfn({{'a', 8, 8, [](int, int y) { return y == 3; }}}));
    ASSERT_NE(font, nullptr);
    qtexttransparent(0);
    qclip(0, 50, 319, 199);
    qoutchar('a', 10, 47, font);
    for (int x = 10; x < 18; x++) EXPECT_EQ(qgetpixel(x, 50), 15);
    EXPECT_EQ(qgetpixel(10, 49), 9);
    EXPECT_EQ(qgetpixel(10, 51), 9);
    qfreefont(font);
}

TEST_F(Text, RowBytesFollowTheWidth)
{
    // rows of 2, 2 and 3 bytes: a reader that got the row size wrong would
    // draw the later rows out of line
    qmxfont font = load_bytes(make_qfn({{'a', 12, 5, checker}, {'b', 16, 5, checker}, {'c', 17, 5, checker}}));
    ASSERT_NE(font, nullptr);
    // Returns the count of characters drawn; xc advances by 12 + 16 + 17 = 45.
    EXPECT_EQ(qouttextxy(0, 0, font, "abc"), 3);
    EXPECT_EQ(xc, 45);
    int left[] = {0, 12, 28}, width[] = {12, 16, 17};
    for (int i = 0; i < 3; i++)
        for (int y = 0; y < 5; y++)
            for (int x = 0; x < width[i]; x++)
                ASSERT_EQ(qgetpixel(left[i] + x, y), checker(x, y) ? 15 : 4) << "char " << i << " at " << x << "," << y;
    EXPECT_EQ(qgetpixel(45, 0), 9);
    EXPECT_EQ(qgettextwidth("abc", font), 45);
    EXPECT_EQ(qgettextheight("abc", font), 5);
    qfreefont(font);
}

TEST_F(Text, Measures)
{
    qmxfont font = load_bytes(make_qfn({{'a', 5, 7, checker}, {'b', 9, 3, checker}}));
    ASSERT_NE(font, nullptr);
    // The ROM font is 8 x 8 per character, so "xyz" is 24 wide, and even an empty string measures
    // 8 high; with a QFN font an empty string measures 0 x 0.
    EXPECT_EQ(qgettextwidth("xyz", nullptr), 24);
    EXPECT_EQ(qgettextwidth("", nullptr), 0);
    EXPECT_EQ(qgettextheight("xyz", nullptr), 8);
    EXPECT_EQ(qgettextheight("", nullptr), 8);
    EXPECT_EQ(qgettextwidth("", font), 0);
    EXPECT_EQ(qgettextheight("", font), 0);
    // Widths add up (5 + 9 + 9 + 5 = 28), and height is the tallest character present.
    EXPECT_EQ(qgettextwidth("abba", font), 28);
    EXPECT_EQ(qgettextheight("bab", font), 7);
    EXPECT_EQ(qgettextheight("bb", font), 3);
    // codes 128 to 255 have no QFN glyph: nothing drawn, width 0
    EXPECT_EQ(qgettextwidth("a\xC8" "b", font), 14);
    EXPECT_EQ(qoutchar(200, 50, 50, font), 0);
    // Code 300 is past the ROM's 256 entries, so nothing is drawn and the width is 0.
    EXPECT_EQ(qoutchar(300, 50, 50, nullptr), 0);
    EXPECT_EQ(qgetpixel(50, 50), 9);
    EXPECT_EQ(qoutchar(200, 50, 50, nullptr), 8); // the ROM table has all 256
    qfreefont(font);
}

TEST_F(Text, XcAdvancesByTheFullWidthWhenClipped)
{
    // Six ROM characters advance xc by 48 to 348, beyond the 320-pixel screen. Likewise 310 + 3 *
    // 10 = 340.
    qouttextxy(300, 10, nullptr, "abcdef");
    EXPECT_EQ(xc, 348);
    qmxfont font = load_bytes(make_qfn({{'a', 10, 4, checker}}));
    qouttextxy(310, 10, font, "aaa");
    EXPECT_EQ(xc, 340);
    qfreefont(font);
}

TEST_F(Text, GridModePlacesByCell)
{
    int code = mixed_rom_code();
    // Two copies of the mixed code; s + 1 is a one-character string.
    const char s[] = {(char)code, (char)code, 0};
    qtextgrid(1);
    // In grid mode, column 1 lands at x 0, column 2 at x 8 and row 3 at y 24, as the reference
    // drawn below shows.
    qouttextxy(1, 0, nullptr, s + 1);
    qouttextxy(2, 3, nullptr, s);
    EXPECT_EQ(xc, 2);
    qtextgrid(0);
    block got = qnewblock(0, 0, 319, 199);
    qcls(9);
    qoutchar(code, 0, 0, nullptr);
    qoutchar(code, 8, 24, nullptr);
    qoutchar(code, 16, 24, nullptr);
    EXPECT_EQ(memcmp(got + 4, plat_vram(), 64000), 0);
    qfreeblock(got);
    // a QFN font ignores the grid
    qmxfont font = load_bytes(make_qfn({{'a', 3, 3, checker}}));
    qtextgrid(1);
    qcls(9);
    // The QFN glyph goes to pixel (2,3), and xc moves to 2 + 3 = 5.
    qouttextxy(2, 3, font, "a");
    EXPECT_EQ(qgetpixel(2, 3), 15);
    EXPECT_EQ(xc, 5);
    qfreefont(font);
}

// Fonts that point outside themselves draw nothing for the bad characters
// and never read past their end.
TEST_F(Text, HostileFontsDrawNothingForBadCharacters)
{
    std::vector<unsigned char> good = make_qfn({{'a', 8, 8, checker}, {'b', 8, 8, checker}});
    // Reads back the table offset and the offset of 'b''s record, so each case can corrupt one
    // field.
    size_t table = good[15] | good[16] << 8;
    size_t rec_b = good[table + 2 * 'b'] | good[table + 2 * 'b' + 1] << 8;
    // a_ok says whether 'a' should still draw once 'b' or the whole font is damaged.
    struct { const char *what; std::vector<unsigned char> bytes; bool a_ok; } cases[] = {
        {"empty file", {}, false},
        {"header only", std::vector<unsigned char>(good.begin(), good.begin() + 16), false},
        {"table cut short", std::vector<unsigned char>(good.begin(), good.end() - 1), false},
        {"table past the end", good, false},
        {"record past the end", good, true},
        {"record header cut", good, true},
        {"bitmap past the end", good, true},
    };
    // The table offset points past the file, so no character has a usable record.
    put16(cases[3].bytes, 15, 0xFFF0);
    put16(cases[4].bytes, table + 2 * 'b', 0xFFFF);
    // 'b''s record starts 3 bytes before the end, so its 4-byte header is cut short.
    put16(cases[5].bytes, table + 2 * 'b', (unsigned)good.size() - 3);
    // 'b' claims 64 x 64, whose 8 bytes per row run far past the end of the file.
    put16(cases[6].bytes, rec_b, 64);
    put16(cases[6].bytes, rec_b + 2, 64);
    for (auto &c : cases) {
        qmxfont font = load_bytes(c.bytes);
        ASSERT_NE(font, nullptr) << c.what;
        qcls(9);
        EXPECT_EQ(qoutchar('b', 100, 100, font), 0) << c.what;
        EXPECT_EQ(qgettextwidth("b", font), 0) << c.what;
        EXPECT_EQ(qgettextheight("b", font), 0) << c.what;
        EXPECT_EQ(qouttextxy(0, 0, font, "ab"), 2) << c.what;
        // 'a' is 8 wide, so xc reaches 8 only if it drew. Its pixel (0,0) is set, since
        // checker(0,0) is true.
        EXPECT_EQ(xc, c.a_ok ? 8 : 0) << c.what;
        EXPECT_EQ(qgetpixel(100, 100), 9) << c.what;
        EXPECT_EQ(qgetpixel(0, 0), c.a_ok ? 15 : 9) << c.what;
        qfreefont(font);
    }
}

TEST_F(Text, MissingFontFileGivesNull)
{
    EXPECT_EQ(qloadfont("no-such-font.qfn"), nullptr);
}

TEST_F(Text, FormattedOutputIsCutToTheBuffer)
{
    // Returns the length of the formatted text, "42-ab", which is 5.
    EXPECT_EQ(qmxprintf(10, 20, nullptr, "%d-%s", 42, "ab"), 5);
    block got = qnewblock(0, 0, 319, 199);
    qcls(9);
    qouttextxy(10, 20, nullptr, "42-ab");
    EXPECT_EQ(memcmp(got + 4, plat_vram(), 64000), 0);
    qfreeblock(got);
    std::string longer(400, 'x');
    // A 400-character result is cut to 251 characters.
    EXPECT_EQ(qmxprintf(0, 0, nullptr, "%s", longer.c_str()), 251);
}

// The cursor bar shows in currentcolor while the keyboard is polled, and
// the picture comes back afterwards; a waiting key stays in the buffer.
std::vector<int> seen;
// Packs two samples into one int: the pixel at yc + 6, times 1000, plus the pixel at yc + 1.
void watch_cursor(uint64_t) { seen.push_back(qgetpixel(44, 26) * 1000 + qgetpixel(44, 21)); }

TEST_F(Text, FlashCursorShowsTheBarAndPutsThePictureBack)
{
    // A varied picture, so that any pixel left unrestored stands out.
    for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i % 251);
    block before = qnewblock(0, 0, 319, 199);
    qsetcolor(77);
    xc = 44;
    yc = 20;
    qsetcursor(6, 7);
    seen.clear();
    hl_on_tick(watch_cursor);
    qflashcursor();
    hl_on_tick(nullptr);
    // Exactly two ticks: one with the bar shown and one after it is taken away. On the first, row
    // 26 shows colour 77 while row 21 keeps its picture.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 77 * 1000 + before[4 + 21 * 320 + 44]);
    EXPECT_EQ(seen[1] / 1000, before[4 + 26 * 320 + 44]);
    EXPECT_EQ(memcmp(before + 4, plat_vram(), 64000), 0);
    qfreeblock(before);

    // A key is already waiting. qflashcursor still returns, and the key stays in the buffer for
    // the caller.
    hl_key('q');
    qflashcursor();
    ASSERT_TRUE(plat_kbhit());
    EXPECT_EQ(plat_getkey() & 0xFF, 'q');
}

} // namespace
