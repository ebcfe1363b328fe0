// IFF pictures: planar and chunky rows, ByteRun1 both ways, chunk walking
// and the files the reader refuses.
#include "fmt_util.h"

using namespace fmt;

namespace {

// Each chunk is the 4-byte id, the data's length as a big-endian 32-bit number, then the data. A
// 9-byte data gives a length field of 9 and 18 bytes in all.
bytes chunk(const char *id, const bytes &data)
{
    bytes b;
    add(b, id);
    be32(b, (uint32_t)data.size());
    add(b, data);
    // The pad byte keeps the next chunk on an even offset but is not counted in the length, so a
    // reader must skip it itself. ColourMaps checks that it is not read as a colour.
    if (data.size() & 1) b.push_back(0);
    return b;
}

// Builds the 20-byte BMHD body: width, height, a zero origin, planes, masking, compression, a pad
// byte, a zero transparent colour, aspect 1:1, then the width and height again as the page size.
bytes bmhd(int w, int h, int planes, int compression, int masking = 0)
{
    bytes b;
    be16(b, (unsigned)w);
    be16(b, (unsigned)h);
    be32(b, 0);
    b.push_back((uint8_t)planes);
    b.push_back((uint8_t)masking);
    b.push_back((uint8_t)compression);
    b.push_back(0);
    be16(b, 0);
    b.push_back(1);
    b.push_back(1);
    be16(b, (unsigned)w);
    be16(b, (unsigned)h);
    return b;
}

// The outer length counts the 4-byte type and every chunk, but not the outer id and length.
// RefusedFiles passes "LIST" or "CAT " as the outer id to build containers the reader must refuse.
bytes form(const char *type, std::initializer_list<bytes> chunks, const char *outer = "FORM")
{
    bytes body;
    add(body, type);
    for (const bytes &c : chunks) add(body, c);
    bytes b;
    add(b, outer);
    be32(b, (uint32_t)body.size());
    add(b, body);
    return b;
}

// Planar rows of a picture of values below 2^planes, uncompressed.
bytes planar(const bytes &px, int w, int h, int planes)
{
    // Plane rows are whole 16-bit words: 17 pixels give (17 + 15) / 16 * 2 = 4 bytes, and 1 pixel
    // gives 2.
    int stride = (w + 15) / 16 * 2;
    bytes out;
    // For each pixel row, one plane row per bit, lowest bit first. Pixel x sets bit 7 - x % 8 of
    // byte x / 8, so x = 9 sets 0x40 in byte 1.
    for (int y = 0; y < h; y++)
        for (int p = 0; p < planes; p++) {
            bytes row((size_t)stride);
            for (int x = 0; x < w; x++)
                if (px[(size_t)y * w + x] >> p & 1) row[x / 8] |= (uint8_t)(0x80 >> (x % 8));
            add(out, row);
        }
    return out;
}

struct Iff : Loads {
    Iff() : Loads("t.lbm", qloadiff) {}
};

TEST_F(Iff, PlanarPicturesOfEveryPlaneCount)
{
    struct { int w, h, planes; } cases[] = {{320, 200, 8}, {320, 3, 5}, {20, 2, 4}, {1, 1, 1}, {17, 4, 3}};
    for (auto c : cases) {
        block src = pattern(c.w, c.h, c.w);
        bytes px = pixels(src);
        // Keeps only the bits the planes can hold: 3 planes mask each value with 7.
        for (auto &v : px) v &= (uint8_t)((1 << c.planes) - 1);
        qfreeblock(src);
        bytes body = planar(px, c.w, c.h, c.planes);
        // For 17 x 4 x 3 this is 4 rows * 3 planes * 4 bytes = 48.
        EXPECT_EQ(body.size(), (size_t)c.h * c.planes * ((c.w + 15) / 16 * 2));
        block r = load(form("ILBM", {chunk("BMHD", bmhd(c.w, c.h, c.planes, 0)), chunk("BODY", body)}));
        ASSERT_TRUE(r) << c.w << " x " << c.h << " x " << c.planes;
        EXPECT_EQ(pixels(r), px) << c.w << " x " << c.h << " x " << c.planes;
        qfreeblock(r);
    }
}

TEST_F(Iff, ChunkyRowsArePaddedToEven)
{
    // 3 wide: rows of 4 bytes, the fourth dropped
    block r = load(form("PBM ", {chunk("BMHD", bmhd(3, 2, 8, 0)), chunk("BODY", {1, 2, 3, 99, 4, 5, 6, 98})}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{1, 2, 3, 4, 5, 6}));
    qfreeblock(r);
}

TEST_F(Iff, ColourMaps)
{
    bytes cmap16;
    for (int i = 0; i < 48; i++) cmap16.push_back((uint8_t)(4 * i + 3));
    block r = load(form("PBM ", {chunk("CMAP", cmap16), chunk("BMHD", bmhd(2, 1, 8, 0)), chunk("BODY", {1, 2})}));
    ASSERT_TRUE(r);
    // The reader shifts each map byte right by 2: (4i + 3) >> 2 = i.
    for (int i = 0; i < 48; i++) EXPECT_EQ(pal[i], i);
    // Only 16 colours are in the map, so entry 16 keeps the 9 it held before the load.
    EXPECT_EQ(pal[48], 9);
    qfreeblock(r);

    // 1024 bytes: the first 768 taken, and the chunk after it still found
    bytes cmap1024(1024, 200);
    r = load(form("PBM ", {chunk("BMHD", bmhd(2, 1, 8, 0)), chunk("CMAP", cmap1024), chunk("BODY", {1, 2})}));
    ASSERT_TRUE(r);
    // 200 >> 2 = 50 for all 256 entries. The BODY still loads, so the 256 unread map bytes were
    // skipped.
    EXPECT_EQ(bytes(pal, pal + 768), bytes(768, 50));
    qfreeblock(r);

    // an odd map of 3 colours: its pad byte is not a colour
    memset(pal, 9, sizeof pal);
    r = load(form("PBM ", {chunk("CMAP", bytes(9, 40)), chunk("BMHD", bmhd(2, 1, 8, 0)), chunk("BODY", {1, 2})}));
    ASSERT_TRUE(r);
    // 40 >> 2 = 10. pal[9] keeps its 9 because the zero pad byte after the 9 map bytes is not
    // taken as a colour.
    EXPECT_EQ(pal[8], 10);
    EXPECT_EQ(pal[9], 9);
    qfreeblock(r);
}

TEST_F(Iff, ByteRun1Rows)
{
    // Codes 0..127 copy n + 1 bytes, 129..255 repeat the next byte 257 - n times, and 128 does
    // nothing. For example, 1 copies 7 and 8, then 255 gives two 3s.
    struct { int w; bytes body, want; } ok[] = {
        {4, {1, 7, 8, 255, 3}, {7, 8, 3, 3}},                 // literals and a run
        {4, {128, 255, 6, 128, 255, 5}, {6, 6, 5, 5}},        // the no-op code
        {6, {5, 1, 2, 3}, {1, 2, 3, 255, 255, 255}},          // literals cut by the end of the data
        {4, {3, 1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (auto &c : ok) {
        block r = load(form("PBM ", {chunk("BMHD", bmhd(c.w, 1, 8, 1)), chunk("BODY", c.body)}));
        ASSERT_TRUE(r);
        EXPECT_EQ(pixels(r), c.want);
        qfreeblock(r);
    }
    // the end of the data reads as runs of two 255s, row after row
    block r = load(form("PBM ", {chunk("BMHD", bmhd(4, 2, 8, 1)), chunk("BODY", {3, 1, 2, 3, 4, 128})}));
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{1, 2, 3, 4, 255, 255, 255, 255}));
    qfreeblock(r);

    // 129 asks for 128 copies in a 6-byte row, and 2 asks for 3 literals in a 2-byte row. Both
    // overrun the row and are refused, as is an uncompressed row missing 3 of its 4 bytes.
    struct { const char *what; int w, compression; bytes body; } bad[] = {
        {"run past the row", 6, 1, {129, 1}},
        {"literal past the row", 2, 1, {2, 1, 2, 3}},
        {"uncompressed row cut short", 4, 0, {1}},
    };
    for (auto &c : bad)
        EXPECT_EQ(load(form("PBM ", {chunk("BMHD", bmhd(c.w, 1, 8, c.compression)), chunk("BODY", c.body)})), nullptr) << c.what;
}

TEST_F(Iff, RefusedFiles)
{
    // One row of 4 pixels of value 1 gives 8 plane rows of 2 bytes, 16 bytes in all.
    bytes body = planar(bytes(4, 1), 4, 1, 8);
    struct { const char *what; bytes file; } cases[] = {
        {"only BMHD and CMAP", form("ILBM", {chunk("BMHD", bmhd(4, 1, 8, 0)), chunk("CMAP", bytes(6))})},
        {"a LIST", form("ILBM", {chunk("FORM", form("ILBM", {chunk("BMHD", bmhd(4, 1, 8, 0)), chunk("BODY", body)}))}, "LIST")},
        {"a CAT", form("ILBM", {chunk("FORM", form("ILBM", {chunk("BMHD", bmhd(4, 1, 8, 0)), chunk("BODY", body)}))}, "CAT ")},
        {"BODY before BMHD", form("ILBM", {chunk("BODY", body), chunk("BMHD", bmhd(4, 1, 8, 0))})},
        {"mask plane", form("ILBM", {chunk("BMHD", bmhd(4, 1, 8, 0, 1)), chunk("BODY", body)})},
        {"24 planes", form("ILBM", {chunk("BMHD", bmhd(4, 1, 24, 0)), chunk("BODY", bytes(48))})},
        {"short BMHD", form("ILBM", {chunk("BMHD", bytes(10))})},
        {"short CMAP", [] { bytes b = form("ILBM", {chunk("BMHD", bmhd(4, 1, 8, 0))}); add(b, "CMAP"); be32(b, 30); add(b, bytes(10)); return b; }()},
        {"another file", bytes{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}},
        {"too wide", form("PBM ", {chunk("BMHD", bmhd(40000, 1, 8, 0)), chunk("BODY", bytes(40000))})},
        {"planar PBM rows that do not fit", form("PBM ", {chunk("BMHD", bmhd(2, 1, 4, 0)), chunk("BODY", bytes(8))})},
    };
    for (auto &c : cases) EXPECT_EQ(load(c.file), nullptr) << c.what;
    EXPECT_EQ(qloadiff(tmp("absent.lbm").c_str(), pal), nullptr);
}

// The body of one saved row (after the 48-byte BMHD and the CMAP).
bytes iffrow(const bytes &row)
{
    block b = mk((int)row.size(), 1, row);
    bytes p = testpalette();
    std::string f = tmp("row.lbm");
    EXPECT_EQ(qsaveiff(f.c_str(), b, p.data()), 0);
    qfreeblock(b);
    bytes file = slurp(f);
    // The BODY data starts at 824: 12 for the FORM header and type, 28 for the BMHD chunk, 776 for
    // the 768-byte CMAP chunk, and 8 for the BODY header.
    size_t at = 12 + 28 + 776 + 8;
    // Takes the length from the low two bytes of the BODY length field. A file shorter than 824
    // bytes comes back whole, so the comparison fails and shows it.
    return file.size() >= at ? bytes(file.begin() + at, file.begin() + at + (file[at - 1] | file[at - 2] << 8)) : file;
}

TEST(IffWrite, RowsAreEncodedByteForByte)
{
    bytes lit127, lit128;
    for (int i = 0; i < 128; i++) lit128.push_back((uint8_t)i);
    lit127.assign(lit128.begin(), lit128.end() - 1);
    bytes head = {126};
    add(head, lit127);
    // 200 sevens become a run of 128 (129) then one of 72 (185). A literal holds at most 127 bytes
    // here, so 128 bytes become 127 plus 1. An odd row gains a 0 pixel, and an odd-length code
    // list gains a closing 128.
    struct { bytes row, codes; } cases[] = {
        {bytes(200, 7), {129, 7, 185, 7}},
        {{1, 2, 3, 4}, {3, 1, 2, 3, 4, 128}},
        {{5, 5}, {255, 5}},
        {{1, 2, 2, 3}, {0, 1, 255, 2, 0, 3}},
        {{1, 2, 3}, {3, 1, 2, 3, 0, 128}},           // an odd row gains a 0 byte
        {lit127, [&] { bytes b = head; add(b, {0, 0}); return b; }()},
        {lit128, [&] { bytes b = head; add(b, {0, 127}); return b; }()},
    };
    for (auto &c : cases) EXPECT_EQ(iffrow(c.row), c.codes) << "row of " << c.row.size();
}

TEST(IffWrite, SavedPicturesLoadBack)
{
    bytes p = testpalette(4);
    std::string f = tmp("round.lbm");
    for (int w : {1, 2, 3, 255, 320}) {
        block b = pattern(w, 9, w);
        ASSERT_EQ(qsaveiff(f.c_str(), b, p.data()), 0);
        bytes file = slurp(f);
        ASSERT_GT(file.size(), 48u + 776);
        EXPECT_EQ(file.size() % 2, 0u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "FORM");
        EXPECT_EQ((size_t)(file[4] << 24 | file[5] << 16 | file[6] << 8 | file[7]), file.size() - 8);
        EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), "PBM ");
        // The saved BMHD matches bmhd() with compression 1, except that both aspect bytes are 0.
        EXPECT_EQ(bytes(file.begin() + 12, file.begin() + 40),
                  [&] { bytes h; add(h, "BMHD"); be32(h, 20); bytes m = bmhd(w, 9, 8, 1); m[14] = m[15] = 0; add(h, m); return h; }());
        // The CMAP data starts at 48, and each byte is the palette value shifted left by 2.
        EXPECT_EQ(file[48 + 5], p[5] << 2);
        uint32_t bodylen = file[820] << 24 | file[821] << 16 | file[822] << 8 | file[823];
        EXPECT_EQ(std::string(file.begin() + 816, file.begin() + 820), "BODY");
        // An odd BODY leaves exactly one pad byte after it; an even one leaves none.
        EXPECT_EQ(file.size() - 824 - bodylen, bodylen & 1); // the pad byte is not counted
        unsigned char pal[768];
        block r = qloadiff(f.c_str(), pal);
        ASSERT_TRUE(r);
        EXPECT_EQ(pixels(r), pixels(b)) << w;
        EXPECT_EQ(bytes(pal, pal + 768), p);
        qfreeblock(r);
        qfreeblock(b);
    }
}

} // namespace

namespace {

// ByteRun1 rows from random codes that fill each row exactly (literals,
// runs, no-ops), with the rows they stand for.
void randomrows(uint32_t &r, int length, int h, bytes &codes, bytes &rows)
{
    for (int y = 0; y < h; y++) {
        int x = 0;
        while (x < length) {
            r = r * 1103515245u + 12345u;
            // Lengths run 1..128 when either top bit of r is set, else 1..6, so short codes are
            // common. Each is then cut to what is left of the row.
            int k = 1 + (int)(r >> 16) % ((r >> 30) ? 128 : 6);
            if (k > length - x) k = length - x;
            uint8_t v = (uint8_t)(r >> 8);
            // Bit 29 picks a run (code 257 - k), else k literals v, v + 7, ... (code k - 1). A run
            // needs k >= 2, since a code for a run of 1 would be 256.
            if ((r >> 29) & 1 && k >= 2) { // a run
                codes.push_back((uint8_t)(257 - k));
                codes.push_back(v);
                rows.insert(rows.end(), (size_t)k, v);
            } else {
                codes.push_back((uint8_t)(k - 1));
                for (int i = 0; i < k; i++) {
                    codes.push_back((uint8_t)(v + i * 7));
                    rows.push_back((uint8_t)(v + i * 7));
                }
            }
            // One time in 16 a no-op follows the code. It must decode to nothing.
            if ((r & 15) == 0) codes.push_back(128);
            x += k;
        }
    }
}

TEST(IffCodes, RandomRowsDecodeAsWritten)
{
    // r is passed by reference and carries on across widths, so each width gets its own fixed
    // sequence from seed 3.
    uint32_t r = 3;
    std::string f = tmp("rand.lbm");
    unsigned char pal[768];
    for (int w : {1, 2, 127, 128, 129, 130, 255, 256, 257, 600}) {
        bytes codes, rows;
        // Rows are coded to the even width: 127 gives 128, and 128 stays 128.
        int length = (w + 1) & ~1, h = 5;
        randomrows(r, length, h, codes, rows);
        spit(f, form("PBM ", {chunk("BMHD", bmhd(w, h, 8, 1)), chunk("BODY", codes)}));
        block b = qloadiff(f.c_str(), pal);
        ASSERT_TRUE(b) << w;
        bytes want;
        // Drops the pad byte of each coded row, keeping the first w of length bytes.
        for (int y = 0; y < h; y++) want.insert(want.end(), rows.begin() + y * length, rows.begin() + y * length + w);
        EXPECT_EQ(pixels(b), want) << w;
        qfreeblock(b);

        // the same rows as 8 planes of an ILBM
        bytes planes = planar(want, w, h, 8);
        codes.clear();
        rows.clear();
        int stride = (w + 15) / 16 * 2;
        // The body holds h * 8 plane rows, plane by plane within each pixel row. Each is cut into
        // literals of at most 128 bytes; w = 600 gives one literal of 76.
        for (int y = 0; y < h * 8; y++) { // each plane row as one literal run after another
            for (int x = 0; x < stride; x += 128) {
                int k = stride - x < 128 ? stride - x : 128;
                codes.push_back((uint8_t)(k - 1));
                codes.insert(codes.end(), planes.begin() + y * stride + x, planes.begin() + y * stride + x + k);
            }
        }
        spit(f, form("ILBM", {chunk("BMHD", bmhd(w, h, 8, 1)), chunk("BODY", codes)}));
        b = qloadiff(f.c_str(), pal);
        ASSERT_TRUE(b) << w;
        EXPECT_EQ(pixels(b), want) << w;
        qfreeblock(b);
    }
}

} // namespace
