// BMP pictures: the four depths, the colour table, the written layout and
// the files the reader refuses.
#include "fmt_util.h"

using namespace fmt;

namespace {

// A BMP by hand: header, the table entries given (4 bytes each), the rows
// as stored (bottom first, padded by the caller).  An information header
// larger than 40 bytes is filled with 0xEE after the first 40.
bytes handbmp(int32_t w, int32_t h, int depth, const bytes &table, const bytes &rows, uint32_t compression = 0,
              uint32_t info = 40)
{
    bytes b = {'B', 'M'};
    le32(b, (uint32_t)(14 + info + table.size() + rows.size()));
    le32(b, 0);
    le32(b, (uint32_t)(14 + info + table.size()));
    le32(b, info);
    le32(b, (uint32_t)w);
    le32(b, (uint32_t)h);
    le16(b, 1);
    le16(b, (unsigned)depth);
    le32(b, compression);
    for (int i = 0; i < 5; i++) le32(b, 0);
    add(b, bytes(info - 40, 0xEE));
    add(b, table);
    add(b, rows);
    return b;
}

struct Bmp : Loads {
    Bmp() : Loads("t.bmp", qloadbmp) {}
};

TEST_F(Bmp, TheFourDepthsBecomePaletteIndices)
{
    // 24 bits: grey levels; rows bottom first, 3 x 3 bytes padded to 12
    bytes rows24 = {0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 0,
                    0, 255, 0, 10, 10, 10, 1, 1, 1, 0, 0, 0};
    block r = load(handbmp(3, 2, 24, {}, rows24));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{0 + 150 + 0, 3 + 5 + 1, 0, 76, 28, 254}));
    EXPECT_EQ(pal[3 * 76], 19);
    EXPECT_EQ(pal[3 * 255 + 2], 63);
    qfreeblock(r);

    // 1 bit: values 0 and 1, entries 0 and 1 black and 255-white
    r = load(handbmp(10, 1, 1, {}, {0xA5, 0xC0, 0, 0}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{1, 0, 1, 0, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(bytes(pal, pal + 6), (bytes{0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(pal[6], 9);
    qfreeblock(r);

    // 4 bits, 5 wide: rows of 4 bytes, 16 table entries
    bytes table16;
    for (int i = 0; i < 16; i++) add(table16, {(uint8_t)(4 * i), 8, (uint8_t)(252 - 4 * i), 0});
    r = load(handbmp(5, 2, 4, table16, {0x12, 0x34, 0x5F, 0xEE, 0xAB, 0xCD, 0xE0, 0xEE}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{10, 11, 12, 13, 14, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pal[3 * 15], 63 - 15); // red from the third byte
    EXPECT_EQ(pal[3 * 15 + 2], 15);  // blue from the first
    EXPECT_EQ(pal[3 * 16], 9);       // entries past the table keep their values
    qfreeblock(r);
}

TEST_F(Bmp, EightBitsReadTheWholeTable)
{
    // a table of 16 entries, but 256 are read from offset 54: the rest come
    // from the pixel bytes and whatever follows
    bytes table16;
    for (int i = 0; i < 16; i++) add(table16, {(uint8_t)(4 * i), 0, 0, 0});
    bytes file = handbmp(2, 1, 8, table16, {7, 8, 0, 0});
    file[46] = 16; // colours used
    block r = load(file);
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{7, 8}));
    EXPECT_EQ(pal[3 * 15 + 2], 15);
    EXPECT_EQ(pal[3 * 16 + 2], 7 >> 2); // entry 16 is the pixel row
    EXPECT_EQ(pal[3 * 17 + 2], 9);      // past the end of the file: unchanged
    qfreeblock(r);
}

// The table follows an information header of any size from 40 up, when
// the entries the file holds fit before the pixel data; else it is taken
// from 54 as before (here, from the header's filler bytes 0xEE).
TEST_F(Bmp, TheColourTableFollowsTheInformationHeader)
{
    struct {
        const char *what;
        uint32_t field;   // the header's size field
        uint32_t info;    // the header's bytes in the file
        int entries, used; // table entries in the file, colours-used field
        int blue1;        // palette entry 1's blue as read
    } cases[] = {
        {"40 bytes", 40, 40, 256, 0, 2},
        {"64 bytes", 64, 64, 256, 0, 2},
        {"108 bytes", 108, 108, 256, 0, 2},
        {"124 bytes", 124, 124, 256, 0, 2},
        {"124 bytes, 16 colours held and used", 124, 124, 16, 16, 2},
        {"124 bytes, 16 held but 256 said", 124, 124, 16, 0, 0xEE >> 2},
        {"a size past the pixel data", 0x7FFFFFF0, 124, 256, 0, 0xEE >> 2},
        {"a size below 40", 12, 124, 256, 0, 0xEE >> 2},
    };
    for (auto &c : cases) {
        bytes table;
        for (int i = 0; i < c.entries; i++) add(table, {(uint8_t)(4 * i + 4), 0, 0, 0});
        bytes file = handbmp(2, 1, 8, table, {1, 15, 0, 0}, 0, c.info);
        for (int k = 0; k < 4; k++) file[14 + k] = (uint8_t)(c.field >> (8 * k));
        file[46] = (uint8_t)c.used;
        block r = load(file);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(pixels(r), (bytes{1, 15})) << c.what;
        EXPECT_EQ(pal[3 * 1 + 2], c.blue1) << c.what;
        qfreeblock(r);
    }
}

TEST_F(Bmp, SavedLayoutAndRoundTrip)
{
    bytes p = testpalette(2);
    block b = pattern(6, 2);
    ASSERT_EQ(qsavebmp(f.c_str(), b, p.data()), 0);
    bytes file = slurp(f);
    ASSERT_EQ(file.size(), 1094u);
    bytes want = handbmp(6, 2, 8, {}, {});
    want.resize(54);
    want[2] = 0x46; want[3] = 0x04; // 1094
    want[10] = 0x36; want[11] = 0x04; // 1078
    want[34] = 12;                  // image size without padding
    EXPECT_EQ(bytes(file.begin(), file.begin() + 54), want);
    EXPECT_EQ(bytes(file.begin() + 54, file.begin() + 58), (bytes{(uint8_t)(p[2] << 2), (uint8_t)(p[1] << 2), (uint8_t)(p[0] << 2), 0}));
    bytes bottom(b + 4 + 6, b + 4 + 12);
    EXPECT_EQ(bytes(file.begin() + 1078, file.begin() + 1084), bottom);
    EXPECT_EQ(bytes(file.begin() + 1084, file.begin() + 1086), (bytes{0, 0}));
    block r = qloadbmp(f.c_str(), pal);
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), pixels(b));
    EXPECT_EQ(bytes(pal, pal + 768), p);
    qfreeblock(r);
    qfreeblock(b);

    for (int w : {1, 2, 3, 4, 5, 321}) {
        b = pattern(w, 7, w);
        ASSERT_EQ(qsavebmp(f.c_str(), b, p.data()), 0);
        r = qloadbmp(f.c_str(), pal);
        ASSERT_TRUE(r);
        EXPECT_EQ(pixels(r), pixels(b)) << w;
        qfreeblock(r);
        qfreeblock(b);
    }
}

TEST_F(Bmp, RefusedFiles)
{
    bytes row8 = {1, 2, 3, 0};
    // entries 0 and 1 are set in every case, before a colour table is read
    struct { const char *what; bytes file; int entry1 = 255; } cases[] = {
        {"run-length compressed", handbmp(3, 1, 8, bytes(1024), row8, 1)},
        {"16 bits", handbmp(2, 1, 16, {}, row8)},
        {"32 bits", handbmp(1, 1, 32, {}, row8)},
        {"2 bits", handbmp(3, 1, 2, bytes(16), row8)},
        {"top-down", handbmp(3, -1, 8, bytes(1024), row8)},
        {"negative width", handbmp(-3, 1, 8, bytes(1024), row8)},
        {"too wide", handbmp(40000, 1, 8, bytes(1024), row8)},
        {"short row", handbmp(3, 2, 8, bytes(1024), row8), 0},
        {"signature", [&] { bytes b = handbmp(3, 1, 8, bytes(1024), row8); b[1] = 'A'; return b; }()},
        {"short header", bytes(53, 'B')},
        {"pixels beyond the end", [&] { bytes b = handbmp(3, 1, 8, bytes(1024), row8); b[13] = 0x70; return b; }(), 0},
    };
    for (auto &c : cases) {
        EXPECT_EQ(load(c.file), nullptr) << c.what;
        EXPECT_EQ(pal[3], c.entry1) << c.what;
    }
    EXPECT_EQ(qloadbmp(tmp("absent.bmp").c_str(), pal), nullptr);
}

} // namespace
