// The data library: members read by every loader, passwords, the directory
// and the errors that end the program.
#include "fmt_util.h"
#include "qlibfmt.h"

#include <unistd.h>

using namespace fmt;

namespace {

struct member {
    std::string name;
    bytes data;
    int namelen = -1;       // stored name length; -1: the name's own
    int64_t size = -1;      // stored size; -1: the data's own
};

void scramble(int32_t seed, const std::string &text, uint8_t *out)
{
    fseed = seed;
    for (char c : text) *out++ = (uint8_t)((uint8_t)c + (int16_t)qmxrand());
}

// A library by hand: password null for none (all spaces).
bytes handlib(int32_t seed, const char *password, const std::vector<member> &members)
{
    bytes b = {0, 0};
    le32(b, (uint32_t)seed);
    std::string field = password ? password : "";
    field.resize(15, ' ');
    b.resize(21);
    scramble(seed, field, &b[6]);
    for (const member &m : members) {
        uint8_t e[15] = {(uint8_t)(m.namelen < 0 ? m.name.size() : (size_t)m.namelen)};
        scramble(seed, m.name.substr(0, 14), e + 1);
        b.insert(b.end(), e, e + 15);
        le32(b, (uint32_t)(m.size < 0 ? m.data.size() : (uint64_t)m.size));
        add(b, m.data);
    }
    return b;
}

struct Lib : ::testing::Test {
    unsigned char pal[768];
    void TearDown() override
    {
        setlib(nullptr);
        setpassword("");
    }
    std::string put(const bytes &lib)
    {
        std::string f = tmp("t.dat");
        spit(f, lib);
        return f;
    }
};

// Sources of 2 MB and more are mapped rather than read: a plain file, a
// member behind an odd-length first member (its data starts off any page
// boundary), and a plain file cut short.
TEST_F(Lib, LargeSourcesReadTheSame)
{
    bytes p = testpalette(2);
    block pic = pattern(1600, 1400, 3);
    std::string f = tmp("big.bmp");
    ASSERT_EQ(qsavebmp(f.c_str(), pic, p.data()), 0);
    bytes file = slurp(f);
    ASSERT_GT(file.size(), 2u << 20);

    auto same = [&](block b) {
        ASSERT_TRUE(b);
        EXPECT_EQ(pixels(b), pixels(pic));
        EXPECT_EQ(bytes(pal, pal + 768), p);
        qfreeblock(b);
    };
    same(qloadbmp(f.c_str(), pal));
    setlib(put(handlib(77, nullptr, {{"ODD.TXT", bytes(4097, 5)}, {"BIG.BMP", file}})).c_str());
    same(qloadbmp("big.bmp", pal));
    setlib(nullptr);

    // cut within the pixels: refused as any short bitmap is, the mapping
    // ends with the file and nothing past it is touched
    bytes cut(file.begin(), file.end() - 1000000);
    spit(f, cut);
    EXPECT_EQ(qloadbmp(f.c_str(), pal), nullptr);
    spit(f, bytes(file.begin(), file.end() - 1));
    EXPECT_EQ(qloadbmp(f.c_str(), pal), nullptr);
    qfreeblock(pic);
}

TEST_F(Lib, EveryLoaderReadsItsMember)
{
    bytes p = testpalette(1);
    block pic = pattern(11, 7);
    block bank[3] = {pattern(2, 2), nullptr, pattern(3, 1)};
    std::string f = tmp("m");
    auto saved = [&](int rc) {
        EXPECT_EQ(rc, 0);
        return slurp(f);
    };
    const char *n = f.c_str();
    std::vector<member> members = {
        {"PIC.PCX", saved(qsavepcx(n, pic, p.data()))},
        {"PIC.BLK", saved(qsaveblock(n, pic))},
        {"PIC.PAK", saved(qsavepak(n, pic))},
        {"PIC.CEL", saved(qsavecel(n, pic, p.data()))},
        {"PIC.BMP", saved(qsavebmp(n, pic, p.data()))},
        {"PIC.LBM", saved(qsaveiff(n, pic, p.data()))},
        {"BANK.SPR", saved(qsavesprites(p.data(), n, bank, 0, 2))},
        {"DEF.PAL", testpalette(8)},
        {"LITTLE.QFN", [] { bytes b; add(b, "QMX Font File  "); le16(b, 17); add(b, bytes(256)); return b; }()},
        {"LAST.TXT", {'e', 'n', 'd'}},
    };
    setlib(put(handlib(12345, "AB", members)).c_str());
    setpassword("ab");

    auto same = [&](block b, bool palette) {
        ASSERT_TRUE(b);
        EXPECT_EQ(pixels(b), pixels(pic));
        if (palette) {
            EXPECT_EQ(bytes(pal, pal + 768), p);
        }
        qfreeblock(b);
    };
    same(qloadpcx("pic.pcx", pal), true);
    same(qloadblock("Pic.Blk"), false);
    same(qloadpak("PIC.PAK"), false);
    same(qloadcel("pic.cel", pal), true);
    same(qloadbmp("pic.bmp", pal), true);
    same(qloadiff("pic.lbm", pal), true);
    block got[3] = {};
    ASSERT_EQ(qloadsprites(pal, "bank.spr", got, 0, 2), 0);
    ASSERT_TRUE(got[0] && !got[1] && got[2]);
    EXPECT_EQ(pixels(got[2]), pixels(bank[2]));
    qfreesprites(got, 0, 2);

    unsigned char pal2[768];
    qloadpalette("def.pal", pal2);
    EXPECT_EQ(bytes(pal2, pal2 + 768), testpalette(8));
    qmxfont font = qloadfont("little.qfn");
    ASSERT_TRUE(font);
    EXPECT_EQ(bytes(font, font + members[8].data.size()), members[8].data);
    qfreefont(font);

    unsigned char *m = lib2buf("pic.blk");
    ASSERT_TRUE(m);
    EXPECT_EQ(bytes(m, m + lsize), members[1].data);
    free(m);
    m = lib2buf("last.txt");
    ASSERT_TRUE(m);
    EXPECT_EQ(lsize, 3u);
    EXPECT_EQ(bytes(m, m + 3), (bytes{'e', 'n', 'd'}));
    free(m);

    // with the library off, the same name is a file on disk
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(tmp("").c_str()), 0);
    spit("libpic.pcx", members[0].data);
    setlib(put(handlib(1, nullptr, {{"LIBPIC.PCX", members[3].data}})).c_str());
    EXPECT_EQ(qloadpcx("libpic.pcx", pal), nullptr); // the member is a CEL
    setlib(nullptr);
    EXPECT_EQ(lib2buf("libpic.pcx"), nullptr);
    same(qloadpcx("libpic.pcx", pal), true);
    unlink("libpic.pcx");
    ASSERT_EQ(chdir(cwd), 0);
    qfreeblock(pic);
    qfreesprites(bank, 0, 2);
}

TEST_F(Lib, PasswordsAreCheckedAsStored)
{
    struct { const char *stored, *text; int ok; } cases[] = {
        {"AB", "ab", 1}, {"AB", "AB", 1}, {"AB", "abc", 1}, {"AB", "a", 0}, {"AB", "", 0}, {"AB", "ba", 0},
        {nullptr, "", 1}, {nullptr, "anything", 1},
        {"ABCDEFGHIJKLMNO", "abcdefghijklmno", 1}, {"ABCDEFGHIJKLMNO", "abcdefghijklmn", 0},
        {"Q", "q", 1}, {"Q", "Qx", 1}, {"Q", "w", 0},
    };
    for (int32_t seed : {0, -7, 0x7FFFFFFF, (int32_t)0x80000000}) {
        for (auto &c : cases) {
            std::string f = put(handlib(seed, c.stored, {}));
            ASSERT_TRUE(libheader(f.c_str()));
            EXPECT_EQ(checkpassword(c.text), c.ok) << (c.stored ? c.stored : "none") << " / " << c.text << " seed " << seed;
        }
    }
    EXPECT_EQ(passwordexists("   "), 0);
    EXPECT_EQ(passwordexists(""), 0);
    EXPECT_EQ(passwordexists("  x"), 1);
}

TEST_F(Lib, TheDirectory)
{
    std::vector<member> members = {
        {"A.BIN", {1}},
        {"LONGERNAME.BIN", {2}, 14},   // 14 characters: skipped
        {"A.BIN", {3}},                // the second of a name
        {"SPRITE2.BIN", {4, 5}},
        {"OUTSIDE.BIN", {6}, -1, 100}, // its data runs past the end: not taken
    };
    setlib(put(handlib(99, nullptr, members)).c_str());
    std::vector<std::string> names;
    for (libnode *n = filenode->next; n; n = n->next) names.push_back(n->name);
    EXPECT_EQ(names, (std::vector<std::string>{"A.BIN", "A.BIN", "SPRITE2.BIN"}));

    char name[] = "sprite2.bin";
    findfile(name);
    EXPECT_STREQ(name, "SPRITE2.BIN");
    EXPECT_EQ(lresult, 1);
    EXPECT_EQ(lsize, 2u);
    unsigned char *m = lib2buf("a.bin");
    ASSERT_TRUE(m);
    EXPECT_EQ(m[0], 1);
    free(m);

    // a header cut short: no members, no crash
    setlib(put(bytes{1, 2, 3}).c_str());
    EXPECT_EQ(filenode->next, nullptr);
}

// The errors no caller sees: the program ends with status 1 and one line
// on standard output (sent to standard error here for the check).
TEST_F(Lib, FatalErrorsEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string f = put(handlib(5, "AB", {{"PIC.PCX", {1, 2, 3}}}));
    EXPECT_EXIT((dup2(2, 1), setlib(tmp("absent.dat").c_str())), ::testing::ExitedWithCode(1),
                "Cannot find library file: .*fmt_tmp/.*absent.dat");
    setlib(f.c_str());
    setpassword("ab");
    EXPECT_EXIT((dup2(2, 1), qloadpcx("nope.pcx", pal)), ::testing::ExitedWithCode(1), "File not found in library: NOPE.PCX");
    setpassword("x");
    EXPECT_EXIT((dup2(2, 1), qloadbmp("pic.pcx", pal)), ::testing::ExitedWithCode(1), "Incorrect password");
    EXPECT_EXIT((dup2(2, 1), lib2buf("pic.pcx")), ::testing::ExitedWithCode(1), "Incorrect password");
    // a library that has gone away: loaders fail, lib2buf ends the program
    unlink(f.c_str());
    EXPECT_EQ(qloadpcx("pic.pcx", pal), nullptr);
    block s[1];
    EXPECT_EQ(qloadsprites(pal, "pic.pcx", s, 0, 0), -1);
    EXPECT_EXIT((dup2(2, 1), lib2buf("pic.pcx")), ::testing::ExitedWithCode(1), "Cannot find library file");
    EXPECT_EXIT((dup2(2, 1), qloadpalette("pic.pcx", pal)), ::testing::ExitedWithCode(1), "Cannot find library file");
    EXPECT_EQ(qloadfont("pic.pcx"), nullptr);
}

// A library made by `qmx lib build` (password Q) keeps opening: the
// scrambling constants are part of the file format.
TEST_F(Lib, AStoredLibraryStillOpens)
{
    setlib(QMX_SOURCE_DIR "/tests/fixtures/lib_q.dat");
    setpassword("Q");
    unsigned char *m = lib2buf("hello.txt");
    ASSERT_TRUE(m);
    EXPECT_EQ(std::string((char *)m, lsize), "hello, library\n");
    free(m);
    block b = qloadpcx("tiny.pcx", pal);
    ASSERT_TRUE(b);
    EXPECT_EQ(pixels(b), (bytes{1, 2, 3, 4, 5, 6}));
    qfreeblock(b);
}

} // namespace
