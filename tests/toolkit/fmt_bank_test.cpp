// Sprite bank files: layout, ranges, old versions, truncation.
#include "fmt_util.h"

using namespace fmt;

namespace {

const char sig[] = " Sprite File ";

// A bank file by hand: version, signature, palette, last slot, records
// given as (width, height, first pixel) or width < 0 for an empty slot.
struct rec { int w, h, v; };
bytes handbank(int version, const char *signature, int last, const std::vector<rec> &recs, const bytes &pal = testpalette())
{
    bytes b;
    le16(b, (unsigned)version);
    b.insert(b.end(), signature, signature + 13);
    add(b, pal);
    le16(b, (unsigned)last);
    for (const rec &r : recs) {
        if (r.w < 0) {
            le16(b, 0);
            continue;
        }
        le16(b, 1);
        le16(b, (unsigned)r.w);
        le16(b, (unsigned)r.h);
        for (int i = 0; i < r.w * r.h; i++) b.push_back((uint8_t)(r.v + i));
    }
    return b;
}

struct Bank : ::testing::Test {
    block s[200] = {};
    unsigned char pal[768] = {};
    void TearDown() override { qfreesprites(s, 0, 199); }
};

TEST_F(Bank, SavedBankLoadsBackSlotForSlot)
{
    bytes p = testpalette(5);
    s[0] = pattern(1, 1);
    s[3] = pattern(7, 3, 2);
    s[4] = pattern(64, 64, 3);
    s[9] = pattern(13, 1, 4);
    std::string f = tmp("round.spr");
    ASSERT_EQ(qsavesprites(p.data(), f.c_str(), s, 0, 199), 0);
    bytes file = slurp(f);
    ASSERT_GE(file.size(), 785u);
    EXPECT_EQ(file[0] | file[1] << 8, 4);
    EXPECT_EQ(std::string(file.begin() + 2, file.begin() + 15), sig);
    EXPECT_EQ(bytes(file.begin() + 15, file.begin() + 783), p);
    EXPECT_EQ(file[783] | file[784] << 8, 9); // the last used slot
    // flags and blocks, nothing else
    EXPECT_EQ(file.size(), 785u + 10 * 2 + (4 + 1) + (4 + 21) + (4 + 4096) + (4 + 13));

    block t[200] = {};
    ASSERT_EQ(qloadsprites(pal, f.c_str(), t, 0, 199), 0);
    EXPECT_EQ(bytes(pal, pal + 768), p);
    for (int i = 0; i < 200; i++) {
        ASSERT_EQ(!s[i], !t[i]) << "slot " << i;
        if (s[i]) {
            EXPECT_EQ(qgetblockwidth(t[i]), qgetblockwidth(s[i]));
            EXPECT_EQ(pixels(t[i]), pixels(s[i])) << "slot " << i;
        }
    }
    qfreesprites(t, 0, 199);
}

TEST_F(Bank, SavingWritesTheRecordsTheReaderCounts)
{
    std::string f = tmp("empty.spr");
    bytes p = testpalette();
    // every slot empty: last slot 0 and exactly one empty flag
    ASSERT_EQ(qsavesprites(p.data(), f.c_str(), s, 0, 199), 0);
    bytes file = slurp(f);
    EXPECT_EQ(file, handbank(4, sig, 0, {{-1, 0, 0}}));

    // start 5 with only slot 2 used: last slot 2, then five empty flags
    s[2] = pattern(3, 3);
    ASSERT_EQ(qsavesprites(p.data(), f.c_str(), s, 5, 199), 0);
    file = slurp(f);
    EXPECT_EQ(file, handbank(4, sig, 2, {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}));
    block t[10] = {};
    ASSERT_EQ(qloadsprites(pal, f.c_str(), t, 0, 9), 0);
    for (block b : t) EXPECT_EQ(b, nullptr);
}

TEST_F(Bank, LoadingFillsOnlyTheRangeAskedFor)
{
    std::vector<rec> recs(121, {2, 2, 0});
    for (int i = 0; i < 121; i++) recs[i].v = i;
    std::string f = tmp("range.spr");
    spit(f, handbank(4, sig, 120, recs));
    block sentinel = (block)pal; // never freed: the loader must not touch it
    for (int i = 80; i <= 120; i++) s[i] = sentinel;
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 79), 0);
    for (int i = 0; i < 80; i++) {
        ASSERT_TRUE(s[i]);
        EXPECT_EQ(s[i][4], i);
    }
    for (int i = 80; i <= 120; i++) EXPECT_EQ(s[i], sentinel);
    qfreesprites(s, 0, 79);
    for (int i = 80; i <= 120; i++) s[i] = nullptr;

    // a bank that ends below end: the slots above it are nulled (not freed)
    spit(f, handbank(4, sig, 1, {{1, 1, 7}, {1, 1, 8}}));
    for (int i = 0; i < 10; i++) s[i] = sentinel;
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
    EXPECT_EQ(s[1][4], 8);
    for (int i = 2; i < 10; i++) EXPECT_EQ(s[i], nullptr);
}

TEST_F(Bank, VersionAndSignature)
{
    std::string f = tmp("v3.spr");
    // version 3: the first record is slot 1, slot 0 stays empty
    spit(f, handbank(3, sig, 2, {{2, 1, 40}, {1, 1, 50}}));
    s[0] = (block)pal; // nulled, not freed
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
    EXPECT_EQ(s[0], nullptr);
    ASSERT_TRUE(s[1]);
    EXPECT_EQ(pixels(s[1]), (bytes{40, 41}));
    EXPECT_EQ(pixels(s[2]), (bytes{50}));
    qfreesprites(s, 0, 9);

    // the signature in capitals is accepted
    spit(f, handbank(4, " SPRITE FILE ", 0, {{1, 1, 9}}));
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
    ASSERT_TRUE(s[0]);
    qfreesprites(s, 0, 9);

    // another signature: 0, palette and slots untouched
    spit(f, handbank(4, " Sprite Fila ", 0, {{1, 1, 9}}, bytes(768, 1)));
    block sentinel = (block)pal;
    s[0] = sentinel;
    memset(pal, 33, sizeof pal);
    EXPECT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
    EXPECT_EQ(s[0], sentinel);
    EXPECT_EQ(pal[100], 33);
    s[0] = nullptr;

    EXPECT_EQ(qloadsprites(pal, tmp("absent.spr").c_str(), s, 0, 9), -1);
    EXPECT_EQ(pal[100], 33);
}

// A bank cut anywhere, or holding an impossible record, loads the slots
// before the damage and leaves the rest null.
TEST_F(Bank, DamagedBanksKeepOnlyWholeSprites)
{
    // records: slot 0 at 785 (10 bytes), 1 at 795 (2), 2 at 797 (9), 3 at 806 (8)
    bytes good = handbank(4, sig, 3, {{2, 2, 10}, {-1, 0, 0}, {3, 1, 20}, {2, 1, 30}});
    std::string f = tmp("cut.spr");
    struct { size_t cut; std::vector<int> loaded; } cases[] = {
        {500, {}},       // inside the palette
        {794, {}},       // inside slot 0's pixels
        {795, {0}},
        {805, {0}},      // inside slot 2's pixels
        {813, {0, 2}},
        {814, {0, 2, 3}},
    };
    for (auto &c : cases) {
        spit(f, bytes(good.begin(), good.begin() + c.cut));
        ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
        std::vector<int> loaded;
        for (int i = 0; i < 10; i++)
            if (s[i]) loaded.push_back(i);
        EXPECT_EQ(loaded, c.loaded) << "cut at " << c.cut;
        if (s[0]) {
            EXPECT_EQ(pixels(s[0]), (bytes{10, 11, 12, 13}));
        }
        if (s[3]) {
            EXPECT_EQ(pixels(s[3]), (bytes{30, 31}));
        }
        qfreesprites(s, 0, 9);
    }
    // a negative width ends the load; a huge last slot number is harmless
    spit(f, handbank(4, sig, 2, {{1, 1, 5}, {-1, 0, 0}}));
    bytes neg = slurp(f);
    le16(neg, 1);
    le16(neg, 0xFFFF);
    le16(neg, 1);
    spit(f, neg);
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 9), 0);
    EXPECT_TRUE(s[0]);
    EXPECT_EQ(s[2], nullptr);
    qfreesprites(s, 0, 9);
    spit(f, handbank(4, sig, 32767, {{1, 1, 5}}));
    ASSERT_EQ(qloadsprites(pal, f.c_str(), s, 0, 199), 0);
    EXPECT_TRUE(s[0]);
}

// The check the editor makes before it empties its bank reads no more than
// the signature, and tells a missing file from one that is not a bank.
TEST_F(Bank, CheckTellsBanksOtherFilesAndMissingOnes)
{
    std::string f = tmp("check.spr");
    auto head = [](const bytes &b, size_t n) { return bytes(b.begin(), b.begin() + n); };
    struct { const char *what; bytes file; int result; } cases[] = {
        {"bank", handbank(4, sig, 0, {{1, 1, 9}}), 1},
        {"capitals, nothing after", head(handbank(3, " SPRITE FILE ", 0, {}), 15), 1},
        {"another signature", handbank(4, " Sprite Fila ", 0, {}), 0},
        {"a signature cut short", head(handbank(4, sig, 0, {}), 14), 0},
        {"empty", {}, 0},
    };
    for (auto &c : cases) {
        spit(f, c.file);
        EXPECT_EQ(qchecksprites(f.c_str()), c.result) << c.what;
    }
    errno = 0;
    EXPECT_EQ(qchecksprites(tmp("absent.spr").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
}

// Onto an open file: the layout of qsavesprites, with the caller's last
// slot number for an empty bank; a failed write is reported.
TEST_F(Bank, WriterOntoAnOpenFile)
{
    bytes p = testpalette(2);
    std::string f = tmp("open.spr"), g = tmp("saved.spr");
    s[2] = pattern(3, 2, 7);
    FILE *out = fopen(f.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(qwritesprites(out, p.data(), s, 0, 199, 199), 0);
    fclose(out);
    ASSERT_EQ(qsavesprites(p.data(), g.c_str(), s, 0, 199), 0);
    EXPECT_EQ(slurp(f), slurp(g));

    qfreesprites(s, 0, 199);
    out = fopen(f.c_str(), "wb");
    ASSERT_EQ(qwritesprites(out, p.data(), s, 0, 199, 199), 0);
    fclose(out);
    bytes empty = slurp(f);
    ASSERT_EQ(empty.size(), 785u + 2 * 200);
    EXPECT_EQ(empty[783] | empty[784] << 8, 199);

    out = fopen(f.c_str(), "rb"); // not open for writing
    EXPECT_EQ(qwritesprites(out, p.data(), s, 0, 199, 199), -1);
    fclose(out);
}

TEST_F(Bank, FreeingARangeSkipsEmptySlots)
{
    s[1] = pattern(2, 2);
    s[4] = pattern(3, 3);
    s[6] = pattern(1, 1);
    qfreesprites(s, 0, 5); // with ASan a double or wrong free would show
    for (int i = 0; i <= 5; i++) EXPECT_EQ(s[i], nullptr);
    EXPECT_TRUE(s[6]);
}

} // namespace
