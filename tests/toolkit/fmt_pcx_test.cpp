// PCX and CEL pictures: the run-length codes, the shared header, palettes,
// damaged files.
#include "fmt_util.h"

using namespace fmt;

namespace {

bytes rep(int n, int v) { return bytes((size_t)n, (uint8_t)v); }

// A PCX file by hand: geometry, bytes per line, rows as given, then the
// marker and a palette when pal is not empty.
bytes handpcx(int x1, int y1, int x2, int y2, int bpl, const bytes &rows, const bytes &pal, int bpp = 8, int maker = 10)
{
    // The 128-byte header: maker, version 5, encoding 1 and bits per pixel, the minimum and
    // maximum x and y at offsets 4 to 10, resolutions at 12 and 14, 48 zero bytes, a zero byte,
    // one plane at 65, bytes per line at 66 and 60 zero bytes; later tests read and patch these
    // offsets.
    bytes b = {(uint8_t)maker, 5, 1, (uint8_t)bpp};
    le16(b, (unsigned)x1);
    le16(b, (unsigned)y1);
    le16(b, (unsigned)x2);
    le16(b, (unsigned)y2);
    le16(b, 300); // horizontal resolution
    le16(b, 75);
    add(b, bytes(48));
    b.push_back(0);
    b.push_back(1);
    le16(b, (unsigned)bpl);
    add(b, bytes(60));
    add(b, rows);
    if (!pal.empty()) {
        b.push_back(12);
        add(b, pal);
    }
    return b;
}

struct Pcx : Loads {
    // Every load writes the scratch file t.pcx and reads it with qloadpcx after the palette is set
    // to 9s.
    Pcx() : Loads("t.pcx", qloadpcx) {}
};

// The body and marker of one saved row.
bytes pcxrow(const bytes &row)
{
    block b = mk((int)row.size(), 1, row);
    bytes p = testpalette();
    std::string f = tmp("row.pcx");
    EXPECT_EQ(qsavepcx(f.c_str(), b, p.data()), 0);
    qfreeblock(b);
    bytes file = slurp(f);
    // The marker 12 must sit 769 bytes from the end; a file too short for header, marker and
    // palette fails this against -1 and is returned whole.
    EXPECT_EQ(file.size() > 128 + 769 ? file[file.size() - 769] : -1, 12);
    return file.size() > 128 + 769 ? bytes(file.begin() + 128, file.end() - 769) : file;
}

TEST_F(Pcx, RowsAreEncodedByteForByte)
{
    bytes row127 = rep(127, 3);
    // A run is 192 plus a count below 64, then the value; counts are of equal neighbours, so 5, 5,
    // 5 gives 194, 5 and a lone 5. A single value of 192 or more needs 193 first, so 64 bytes of
    // 200 give 255, 200 then 193, 200.
    struct { bytes row, codes; } cases[] = {
        {{5, 5, 5, 7}, {194, 5, 5, 7}},
        {rep(64, 200), {255, 200, 193, 200}},
        {{191}, {191}},
        {{192}, {193, 192}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 8, 10}, {1, 2, 3, 4, 5, 6, 7, 193, 8, 8, 10}},
        {{1, 2, 3, 4, 5, 6, 7, 250, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 193, 250, 9, 10}},
        {row127, {255, 3, 255, 3, 3}},
        {{9, 9}, {193, 9, 9}},
    };
    for (auto &c : cases) EXPECT_EQ(pcxrow(c.row), c.codes) << "row of " << c.row.size();
}

TEST_F(Pcx, SavedPicturesLoadBack)
{
    bytes p = testpalette(3);
    struct { int w, h; } sizes[] = {{7, 5}, {1, 1}, {320, 200}, {333, 2}};
    for (auto sz : sizes) {
        block b = pattern(sz.w, sz.h, sz.w);
        ASSERT_EQ(qsavepcx(f.c_str(), b, p.data()), 0);
        bytes file = slurp(f);
        // The palette is stored shifted left by 2, so the 6-bit p[5] appears as p[5] << 2 and the
        // loader shifts it back.
        EXPECT_EQ(file[66] | file[67] << 8, sz.w); // bytes per line: the width, odd or not
        EXPECT_EQ(file[8] | file[9] << 8, sz.w - 1);
        EXPECT_EQ(file[10] | file[11] << 8, sz.h - 1);
        EXPECT_EQ(file[file.size() - 768 + 5], p[5] << 2);
        block r = qloadpcx(f.c_str(), pal);
        ASSERT_TRUE(r);
        EXPECT_EQ(qgetblockwidth(r), sz.w);
        EXPECT_EQ(pixels(r), pixels(b));
        EXPECT_EQ(bytes(pal, pal + 768), p);
        qfreeblock(r);
        qfreeblock(b);
    }
}

TEST_F(Pcx, RowsAreDecodedAsTheHeaderSays)
{
    // Each case checks pal[767], where 252 must load as 252 >> 2 = 63.
    bytes full(768, 252);
    // A row spans the larger of bytes per line and width; bytes past the width are dropped, a run
    // stops at the row's end, a count of 0 still takes its value, and the width is maximum minus
    // minimum plus 1.
    struct { const char *what; int x1, y1, x2, y2, bpl; bytes rows, want; } cases[] = {
        {"padded odd rows", 0, 0, 2, 1, 4, {1, 2, 3, 99, 4, 5, 6, 98}, {1, 2, 3, 4, 5, 6}},
        {"a run cut at the row's end", 0, 0, 1, 1, 2, {195, 7, 8, 9}, {7, 7, 8, 9}},
        {"an empty run", 0, 0, 1, 0, 2, {192, 50, 1, 2}, {1, 2}},
        {"a header narrower than the width", 0, 0, 2, 0, 1, {1, 2, 3}, {1, 2, 3}},
        {"the minimum is subtracted", 10, 20, 11, 20, 2, {4, 5}, {4, 5}},
    };
    for (auto &c : cases) {
        block r = load(handpcx(c.x1, c.y1, c.x2, c.y2, c.bpl, c.rows, full));
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(pixels(r), c.want) << c.what;
        EXPECT_EQ(pal[767], 63) << c.what;
        qfreeblock(r);
    }
}

TEST_F(Pcx, TruncatedFilesFillWith255)
{
    // ends right after the rows: every palette component 255
    block r = load(handpcx(0, 0, 1, 0, 2, {1, 2}, {}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{1, 2}));
    EXPECT_EQ(bytes(pal, pal + 768), bytes(768, 255));
    qfreeblock(r);
    // ends inside the rows, and inside a run
    r = load(handpcx(0, 0, 2, 2, 3, {1, 2, 3, 4}, {}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{1, 2, 3, 4, 255, 255, 255, 255, 255}));
    qfreeblock(r);
    r = load(handpcx(0, 0, 2, 0, 3, {195}, {}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{255, 255, 255}));
    qfreeblock(r);
    // a palette cut short
    bytes half = handpcx(0, 0, 0, 0, 1, {1}, bytes(768, 40));
    // Cutting 700 bytes leaves the marker and 68 palette bytes, which load as 40 >> 2 = 10; from
    // pal[68] on the value is 255, unshifted.
    half.resize(half.size() - 700);
    r = load(half);
    ASSERT_TRUE(r);
    EXPECT_EQ(pal[0], 10);
    EXPECT_EQ(pal[67], 10);
    EXPECT_EQ(pal[68], 255);
    qfreeblock(r);
}

TEST_F(Pcx, OtherFilesAreRefusedAndThePaletteKept)
{
    // Each file is refused before the palette is touched, so pal keeps the fixture's 9s: maker 11,
    // 4 bits per pixel, a maximum below the minimum, a maximum x of 40000, a 100-byte file.
    struct { const char *what; bytes file; } cases[] = {
        {"manufacturer", handpcx(0, 0, 1, 1, 2, {1, 2, 3, 4}, bytes(768), 8, 11)},
        {"bits per pixel", handpcx(0, 0, 1, 1, 2, {1, 2, 3, 4}, bytes(768), 4)},
        {"inverted x", handpcx(5, 0, 4, 1, 2, {1, 2, 3, 4}, bytes(768))},
        {"inverted y", handpcx(0, 3, 1, 1, 2, {1, 2, 3, 4}, bytes(768))},
        {"too wide", handpcx(0, 0, 40000, 0, 2, {1, 2, 3, 4}, bytes(768))},
        {"short header", bytes(100, 10)},
    };
    for (auto &c : cases) {
        EXPECT_EQ(load(c.file), nullptr) << c.what;
        EXPECT_EQ(pal[0], 9) << c.what;
    }
    EXPECT_EQ(qloadpcx(tmp("absent.pcx").c_str(), pal), nullptr);
}

TEST_F(Pcx, TheLoadedHeaderTravelsToTheNextSave)
{
    // before any load the header holds the defaults; the test order is not
    // fixed, so only the carried field is checked
    bytes file = handpcx(0, 0, 0, 0, 1, {1}, bytes(768));
    file[65] = 3; // planes: ignored on reading, kept for writing
    block r = load(file);
    ASSERT_TRUE(r);
    qfreeblock(r);
    block b = mk(2, 1, {7, 8});
    bytes p = testpalette();
    ASSERT_EQ(qsavepcx(f.c_str(), b, p.data()), 0);
    bytes saved = slurp(f);
    // 300 is the resolution handpcx wrote at offset 12, carried from the load into this save.
    EXPECT_EQ(saved[12] | saved[13] << 8, 300);
    EXPECT_EQ(saved[65], 3);
    EXPECT_EQ(saved[8], 1); // the geometry is the block's
    // a refused file does not change the header a save writes
    EXPECT_EQ(load(handpcx(0, 0, 1, 1, 2, {1, 2, 3, 4}, bytes(768), 1)), nullptr);
    ASSERT_EQ(qsavepcx(f.c_str(), b, p.data()), 0);
    // Byte 3, bits per pixel, is still 8 after the file with 1 there was refused.
    EXPECT_EQ(slurp(f)[3], 8);
    qfreeblock(b);
}

TEST(Cel, LayoutAndRoundTrip)
{
    bytes p = testpalette(7);
    block b = pattern(6, 3);
    std::string f = tmp("t.cel");
    ASSERT_EQ(qsavecel(f.c_str(), b, p.data()), 0);
    bytes file = slurp(f);
    // The magic 0x9119, width 6, height 3, and 18 = 6 * 3 at offset 12, padded with zeros to 32
    // bytes; the 768 palette bytes follow unshifted, then the pixels: 32 + 768 + 18 = 818.
    bytes head = {0x19, 0x91, 6, 0, 3, 0, 0, 0, 0, 0, 8, 0, 18, 0, 0, 0};
    ASSERT_EQ(file.size(), 800u + 18);
    EXPECT_EQ(bytes(file.begin(), file.begin() + 16), head);
    EXPECT_EQ(bytes(file.begin() + 16, file.begin() + 32), bytes(16));
    EXPECT_EQ(bytes(file.begin() + 32, file.begin() + 800), p);
    unsigned char pal[768] = {};
    block r = qloadcel(f.c_str(), pal);
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), pixels(b));
    EXPECT_EQ(bytes(pal, pal + 768), p);
    qfreeblock(r);
    qfreeblock(b);
}

TEST(Cel, DamagedFilesAreRefused)
{
    bytes good;
    // A 2 by 2 CEL: magic, sizes and 26 zero bytes make the 32-byte header, then a palette of 21s
    // and 4 pixels.
    le16(good, 0x9119);
    le16(good, 2);
    le16(good, 2);
    add(good, bytes(26));
    add(good, bytes(768, 21));
    add(good, {1, 2, 3, 4});
    // b[3] = 0x80 makes the width 0x8002, negative as signed 16-bit. The palette is copied before
    // the pixels are read, so only a file short in pixels leaves 21s in pal.
    struct { const char *what; bytes file; int palette; } cases[] = {
        {"magic", [&] { bytes b = good; b[0] = 0x18; return b; }(), 5},
        {"negative width", [&] { bytes b = good; b[3] = 0x80; return b; }(), 5},
        {"short palette", bytes(good.begin(), good.begin() + 500), 5},
        {"short pixels", bytes(good.begin(), good.end() - 1), 21}, // the palette was taken
    };
    std::string f = tmp("bad.cel");
    for (auto &c : cases) {
        unsigned char pal[768];
        memset(pal, 5, sizeof pal);
        spit(f, c.file);
        EXPECT_EQ(qloadcel(f.c_str(), pal), nullptr) << c.what;
        EXPECT_EQ(pal[0], c.palette) << c.what;
    }
}

} // namespace

namespace {

// The row codes exactly as the format describes them, one byte at a time:
// the reference the encoder and decoder are held to on random rows.
bytes refencode(const bytes &row)
{
    bytes out;
    size_t p = 0, n = row.size();
    while (p < n) {
        // Past 64 equal pixels p lands on another equal pixel and a new run begins.
        size_t k = 0;
        while (k < 63 && p + k + 1 < n && row[p + k] == row[p + k + 1]) k++;
        if (k > 0) {
            out.push_back((uint8_t)(192 + k));
            out.push_back(row[p]);
            p += k;
        } else {
            if (row[p] >= 192) out.push_back(193);
            out.push_back(row[p++]);
        }
    }
    return out;
}

bytes refdecode(const bytes &codes, int w, int h, int bpl)
{
    bytes px;
    size_t s = 0;
    // Code bytes past the end read as 255, and a run never carries into the next row.
    int length = bpl > w ? bpl : w;
    auto next = [&] { return s < codes.size() ? codes[s++] : (uint8_t)255; };
    for (int y = 0; y < h; y++) {
        int x = 0;
        while (x < length) {
            uint8_t c = s < codes.size() ? codes[s++] : 255;
            // A count byte of exactly 192 gives k = 0: its value is consumed and nothing is
            // written.
            int k = c >= 192 ? c & 63 : 1;
            uint8_t v = c >= 192 ? next() : c;
            for (int i = 0; i < k && x < length; i++, x++)
                if (x < w) px.push_back(v);
        }
    }
    return px;
}

// Rows of runs, dither, noise and high values, around the lengths where the
// encoder and decoder change gear (8, 64, 72).
bytes randomrow(uint32_t &r, int n)
{
    bytes row;
    while ((int)row.size() < n) {
        r = r * 1103515245u + 12345u;
        // The top 4 bits pick the kind: 0 to 3 a flat run up to 140 long, crossing the 63 and 64
        // limits; 4 to 9 a dither of v and v + 1; 10 to 15 changing values, these up to 12 long.
        int kind = r >> 28, len = 1 + (r >> 8) % (kind < 4 ? 140 : 12);
        uint8_t v = (uint8_t)(r >> 16);
        for (int i = 0; i < len && (int)row.size() < n; i++)
            row.push_back(kind < 4 ? v : kind < 10 ? (uint8_t)(v + (i & 1)) : (uint8_t)(v * (i + 3) >> 1));
    }
    return row;
}

TEST(PcxCodes, MatchTheFormatOnRandomRows)
{
    uint32_t r = 7;
    bytes p = testpalette();
    std::string f = tmp("rand.pcx");
    for (int n : {1, 7, 8, 9, 63, 64, 65, 71, 72, 73, 127, 128, 200, 333, 1000}) {
        // 20 random rows per length, compared with refencode between the header and the trailing
        // 769 bytes.
        for (int rep = 0; rep < 20; rep++) {
            bytes row = randomrow(r, n);
            block b = mk(n, 1, row);
            ASSERT_EQ(qsavepcx(f.c_str(), b, p.data()), 0);
            qfreeblock(b);
            bytes file = slurp(f);
            ASSERT_EQ(bytes(file.begin() + 128, file.end() - 769), refencode(row)) << n;
        }
    }
    // decoding arbitrary code streams: runs of 0, runs across the row's end,
    // padded rows, the data ending anywhere
    for (int rep = 0; rep < 300; rep++) {
        r = r * 1103515245u + 12345u;
        // Bit 28 picks bytes per line: the width plus 0 to 7 padding bytes, or half the width,
        // which is 0 when the width is 1.
        int w = 1 + (int)(r >> 8) % 300, h = 1 + (int)(r >> 20) % 4, bpl = (r >> 28) & 1 ? w + (int)(r >> 29) : w / 2;
        // A third, two thirds or all of (w + 20) * h bytes, so the data may end inside any row.
        bytes codes = randomrow(r, (w + 20) * h * (rep % 3 + 1) / 3);
        // The last file written, saved above or built on the previous pass; h is at most 4, so
        // byte 11 stays 0.
        bytes file = slurp(f); // the header of the last file saved
        file.resize(128);
        file[8] = (uint8_t)(w - 1);
        file[9] = (uint8_t)((w - 1) >> 8);
        file[10] = (uint8_t)(h - 1);
        file[11] = 0;
        file[66] = (uint8_t)bpl;
        file[67] = (uint8_t)(bpl >> 8);
        add(file, codes);
        spit(f, file);
        unsigned char pal[768];
        block got = qloadpcx(f.c_str(), pal);
        ASSERT_TRUE(got);
        ASSERT_EQ(pixels(got), refdecode(codes, w, h, bpl)) << w << " x " << h << " bpl " << bpl;
        qfreeblock(got);
    }
}

} // namespace
