// BLK and PAK files: exact bytes of the encoder, decoding of every code,
// damaged files.
#include "fmt_util.h"

using namespace fmt;

namespace {

// rep gives n copies of v and cat joins byte lists in order, so the tables below read as runs and
// literals.
bytes rep(int n, int v) { return bytes((size_t)n, (uint8_t)v); }
bytes cat(std::initializer_list<bytes> parts)
{
    bytes b;
    for (const bytes &p : parts) add(b, p);
    return b;
}

// The PAK file of one row.
bytes pakfile(const bytes &row)
{
    // Saves a one-row block, then strips the 4-byte width and height header and the 2-byte end
    // code 0, 1, leaving only the row's codes; a file under 6 bytes comes back whole, so the
    // comparison fails visibly.
    block b = mk((int)row.size(), 1, row);
    std::string f = tmp("row.pak");
    EXPECT_EQ(qsavepak(f.c_str(), b), 0);
    qfreeblock(b);
    bytes file = slurp(f);
    return file.size() >= 6 ? bytes(file.begin() + 4, file.end() - 2) : file;
}

TEST(Pak, RowsAreEncodedByteForByte)
{
    // The values 1 to 255 with no two neighbours equal: exactly one literal at its 255 cap.
    bytes distinct255;
    for (int i = 0; i < 255; i++) distinct255.push_back((uint8_t)(i + 1));
    // A count above 0 and a value is a run; 0, n and n bytes is a literal. Both cap at 255, so 300
    // sevens give 255 then 45, and one pixel left after a run joins the next literal: 256 fours
    // then 8, 9 end in 0, 3, 4, 8, 9.
    struct { bytes row, codes; } cases[] = {
        {{5}, {1, 5}},
        {{5, 5}, {2, 5}},
        {{5, 6}, {0, 2, 5, 6}},
        {{1, 1, 2}, {2, 1, 1, 2}},
        {{1, 2, 2}, {1, 1, 2, 2}},
        {{3, 3, 3, 4, 5, 6, 6}, {3, 3, 0, 2, 4, 5, 2, 6}},
        {rep(300, 7), {255, 7, 45, 7}},
        {{1, 2, 1, 2, 1, 2}, {0, 6, 1, 2, 1, 2, 1, 2}},
        {rep(510, 9), {255, 9, 255, 9}},
        {cat({rep(256, 4), {8, 9}}), {255, 4, 0, 3, 4, 8, 9}},
        {cat({distinct255, rep(3, 0)}), cat({{0, 255}, distinct255, {3, 0}})},
        {rep(255, 1), {255, 1}},
        {cat({distinct255, {7}}), cat({{0, 255}, distinct255, {1, 7}})},
    };
    for (auto &c : cases) EXPECT_EQ(pakfile(c.row), c.codes) << "row of " << c.row.size();
}

TEST(Pak, SmallBlockFilesAsGiven)
{
    block b = mk(2, 2, {1, 2, 3, 4});
    std::string f = tmp("small");
    ASSERT_EQ(qsaveblock(f.c_str(), b), 0);
    // BLK is width and height as little-endian 16-bit words, then the raw pixels; the PAK below
    // codes each row apart, as two literals of 2 rather than one of 4, before the end code 0, 1.
    EXPECT_EQ(slurp(f), (bytes{2, 0, 2, 0, 1, 2, 3, 4}));
    block r = qloadblock(f.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), pixels(b));
    qfreeblock(r);
    ASSERT_EQ(qsavepak(f.c_str(), b), 0);
    EXPECT_EQ(slurp(f), (bytes{2, 0, 2, 0, 0, 2, 1, 2, 0, 2, 3, 4, 0, 1}));
    r = qloadpak(f.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), pixels(b));
    qfreeblock(r);
    qfreeblock(b);
}

TEST(Pak, PicturesSurviveARoundTrip)
{
    // Zero widths and heights must survive too, and rows of 1600 and 2000 pixels need more than
    // one 255-long code.
    struct { int w, h; } sizes[] = {{1, 1}, {1600, 3}, {2000, 2}, {97, 61}, {0, 5}, {5, 0}};
    std::string f = tmp("round.pak");
    for (auto sz : sizes) {
        block b = pattern(sz.w, sz.h, sz.w);
        ASSERT_EQ(qsavepak(f.c_str(), b), 0);
        block r = qloadpak(f.c_str());
        ASSERT_TRUE(r) << sz.w;
        EXPECT_EQ(qgetblockwidth(r), sz.w);
        EXPECT_EQ(qgetblockheight(r), sz.h);
        EXPECT_EQ(pixels(r), pixels(b)) << sz.w << " x " << sz.h;
        qfreeblock(r);
        qfreeblock(b);
    }
}

// Hand-made bodies: the codes a reader meets, and damage.
TEST(Pak, DecodingStaysInsideTheBlock)
{
    // Each body follows a header of the given width and height; pixels that no code reaches stay
    // 0.
    struct { int w, h; bytes body; bytes want; } cases[] = {
        {4, 1, {0, 0, 2, 7, 0, 2, 8, 9, 0, 1}, {7, 7, 8, 9}},    // 0, 0 does nothing
        {4, 1, {9, 3}, {3, 3, 3, 3}},                           // a run past the end is cut
        {3, 1, {0, 5, 1, 2, 3, 4, 5}, {1, 2, 3}},               // so is a literal
        {5, 1, {2, 6}, {6, 6, 0, 0, 0}},                        // no end code: up to the end
        {5, 1, {0, 4, 1, 2}, {1, 2, 0, 0, 0}},                  // a literal cut by the end
        {3, 1, {1, 5, 0, 1, 1, 6}, {5, 0, 0}},                  // nothing after the end code
        {2, 2, {0, 3, 1, 2, 3, 1, 4}, {1, 2, 3, 4}},            // codes may cross rows
        {2, 1, {2}, {0, 0}},                                    // half a pair
    };
    std::string f = tmp("hand.pak");
    for (auto &c : cases) {
        bytes file;
        le16(file, (unsigned)c.w);
        le16(file, (unsigned)c.h);
        add(file, c.body);
        spit(f, file);
        block r = qloadpak(f.c_str());
        ASSERT_TRUE(r);
        EXPECT_EQ(pixels(r), c.want);
        qfreeblock(r);
    }
}

TEST(Pak, ImpossibleSizesAreRefused)
{
    // Width and height are signed 16-bit, so 0xFFFF reads as -1 and 0x8000 as -32768; both loaders
    // refuse these and a header with no height, yet accept 0 by 0.
    struct { bytes file; bool ok; } cases[] = {
        {{0xFF, 0xFF, 1, 0, 0, 1}, false},  // width -1
        {{1, 0, 0, 0x80, 0, 1}, false},     // height -32768
        {{1, 0}, false},                    // no height
        {{0, 0, 0, 0, 0, 1}, true},         // 0 x 0
    };
    std::string f = tmp("bad");
    for (auto &c : cases) {
        spit(f, c.file);
        block p = qloadpak(f.c_str()), b = qloadblock(f.c_str());
        EXPECT_EQ(p != nullptr, c.ok);
        EXPECT_EQ(b != nullptr, c.ok);
        qfreeblock(p);
        qfreeblock(b);
    }
    EXPECT_EQ(qloadpak(tmp("absent").c_str()), nullptr);
    EXPECT_EQ(qloadblock(tmp("absent").c_str()), nullptr);
}

TEST(Pak, ATruncatedBlkKeepsWhatItHolds)
{
    std::string f = tmp("cut.blk");
    // A 3 by 2 BLK holding only 4 of its 6 pixels still loads, with the last 2 left at 0.
    spit(f, {3, 0, 2, 0, 9, 8, 7, 6});
    block r = qloadblock(f.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(pixels(r), (bytes{9, 8, 7, 6, 0, 0}));
    qfreeblock(r);
}

} // namespace
