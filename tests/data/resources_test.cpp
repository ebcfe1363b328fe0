// The program's data files as the build makes them in run/: the data
// library with its three members, the icon bank against the places the
// screen gives each icon, the help file as the help reader takes it apart,
// the default palette's interface colours and the small font's measures.
#include "qmx5.h"
#include "qmxconfig.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string run(const char *name) { return std::string(QMX_BINARY_DIR) + "/run/" + name; }

std::vector<unsigned char> slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The icon bank, the small font and the title, read as the editor reads
// them: through qspr.dat with the editor's password.
struct DataLibrary : ::testing::Test {
    static block icons[90];
    static qmxfont font;
    static block title;
    static unsigned char bankpal[768], titlepal[768];
    static int loaded;

    static void SetUpTestSuite()
    {
        // setlib ends the program on a missing library: leave loaded at -1
        if (access(run("qspr.dat").c_str(), R_OK) != 0) return;
        setlib(run("qspr.dat").c_str());
        setpassword(QMX_LIBRARY_PASSWORD);
        loaded = qloadsprites(bankpal, "sprite2.bin", icons, 0, 79);
        font = qloadfont("little.qfn");
        title = qloadpcx("qspr.pcx", titlepal);
        setlib(nullptr);
    }
    static void TearDownTestSuite()
    {
        qfreesprites(icons, 0, 79);
        qfreefont(font);
        qfreeblock(title);
        setpassword("");
    }
};
block DataLibrary::icons[90];
qmxfont DataLibrary::font;
block DataLibrary::title;
unsigned char DataLibrary::bankpal[768], DataLibrary::titlepal[768];
int DataLibrary::loaded = -1;

TEST_F(DataLibrary, HoldsTheIconsTheFontAndTheTitleUnderTheEditorsPassword)
{
    ASSERT_EQ(loaded, 0) << "no icon bank read from run/qspr.dat";
    EXPECT_NE(icons[1], nullptr);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(qgetblockwidth(title), 320);
    EXPECT_EQ(qgetblockheight(title), 200);
    // a picture, not a blank: many colours, and a palette of its own
    std::set<int> used(title + 4, title + 4 + 64000);
    EXPECT_GT(used.size(), 32u);
    unsigned char pal[768];
    qloadpalette(run("default.pal").c_str(), pal);
    EXPECT_NE(memcmp(pal, titlepal, 768), 0);
    // the library is locked: the last header read refuses another password
    std::string wrong = QMX_LIBRARY_PASSWORD;
    if (wrong.empty()) GTEST_SKIP() << "built without a library password";
    wrong[0] = toupper((unsigned char)wrong[0]) == 'Z' ? 'Y' : 'Z';
    EXPECT_EQ(checkpassword(QMX_LIBRARY_PASSWORD), 1);
    EXPECT_EQ(checkpassword(wrong.c_str()), 0);
}

// Where each icon goes: the largest it may be, and the area it must cover
// (0 for none).
struct place {
    int slot, maxw, maxh, minw, minh;
    const char *where;
};
const place places[] = {
    {61, 35, 23, 17, 17, "swap, put at (47,171) over 53..63 x 174..187, left of the second colour box"},
    {62, 15, 16, 0, 0, "Set at (25,60), before Copy at 40"},
    {63, 15, 16, 0, 0, "Copy at (40,60), before Blend at 55"},
    {64, 24, 16, 0, 0, "Blend at (55,60), before Load at 79"},
    {65, 9, 10, 0, 0, "left arrow at (21,y), before the slider track at 30"},
    {66, 10, 10, 0, 0, "right arrow at (99,y) and (105,y), before the next-position icon at 117"},
    {67, 6, 10, 4, 9, "thumb, seen through 4 x 9 and erased as 6 x 10"},
    {68, 20, 15, 0, 0, "exit at (107,110), within the animate bar's 107..126"},
    {69, 13, 26, 0, 0, "next position at (117,16) within 117..129 x 16..41"},
    {70, 15, 16, 14, 11, "help at (304,68) over 305..317 x 69..78"},
    {71, 15, 31, 15, 31, "palette editor at (102,134) over 102..116 x 134..164"},
    {72, 15, 16, 0, 0, "load palette at (79,60), before Save at 94"},
    {73, 15, 16, 0, 0, "save palette at (94,60) within its button 94..109"},
};

TEST_F(DataLibrary, EveryIconTheScreenUsesFitsItsPlace)
{
    ASSERT_EQ(loaded, 0) << "no icon bank read from run/qspr.dat";
    for (int t = 0; t < 60; t++) {
        block b = icons[t + 1];
        ASSERT_NE(b, nullptr) << "tool " << t;
        EXPECT_LE(qgetblockwidth(b), 14) << "tool " << t;
        EXPECT_LE(qgetblockheight(b), 15) << "tool " << t;
    }
    for (const place &p : places) {
        block b = icons[p.slot];
        ASSERT_NE(b, nullptr) << p.where;
        int w = qgetblockwidth(b), h = qgetblockheight(b);
        EXPECT_LE(w, p.maxw) << p.where;
        EXPECT_LE(h, p.maxh) << p.where;
        EXPECT_GE(w, p.minw) << p.where;
        EXPECT_GE(h, p.minh) << p.where;
    }
    for (int slot = 74; slot < 90; slot++) EXPECT_EQ(icons[slot], nullptr) << slot;
}

TEST_F(DataLibrary, SwapIconShowsOverItsWholeHitAreaWhenPutTransparently)
{
    block b = icons[61];
    ASSERT_NE(b, nullptr);
    int w = qgetblockwidth(b), h = qgetblockheight(b);
    for (int y = 174; y <= 187; y++)
        for (int x = 53; x <= 63; x++) {
            int ix = x - 47, iy = y - 171;
            ASSERT_TRUE(ix < w && iy < h && b[4 + iy * w + ix] != 0) << "(" << x << "," << y << ") is left transparent";
        }
}

// Mostly interface colours, so that the panel stays readable whatever
// palette a loaded bank brings.
TEST_F(DataLibrary, IconsAreDrawnMostlyInTheInterfaceColours)
{
    long all = 0, ui = 0;
    for (int slot = 1; slot <= 73; slot++) {
        block b = icons[slot];
        ASSERT_NE(b, nullptr) << slot;
        int n = qgetblockwidth(b) * qgetblockheight(b);
        for (int i = 0; i < n; i++) {
            int c = b[4 + i];
            ui += c == 0 || c == 1 || c >= 253;
        }
        all += n;
    }
    EXPECT_GE(ui * 100 / all, 80);
}

//----------------------------------------------------------------------------
// The help file, read the way the help reader reads it: a heading line,
// then headers "%i %i" and that many lines of at most 49 characters.
//----------------------------------------------------------------------------

struct topic {
    int number;
    std::vector<std::string> lines;     // the title first
};

std::vector<topic> readhelp(std::string *fault)
{
    std::vector<topic> topics;
    FILE *f = fopen(run("sprite.hlp").c_str(), "r");
    if (!f) {
        *fault = "cannot open sprite.hlp";
        return topics;
    }
    char buf[50];
    if (!fgets(buf, sizeof buf, f) || !strchr(buf, '\n')) *fault = "no heading line";
    int n, c;
    while (fault->empty() && fscanf(f, "%i %i\n", &n, &c) == 2) {
        topic t{n, {}};
        for (int i = 0; i < c; i++) {
            if (!fgets(buf, sizeof buf, f)) {
                *fault = "topic " + std::to_string(n) + " ends early";
                break;
            }
            if (!strchr(buf, '\n') && !feof(f)) *fault = "topic " + std::to_string(n) + ": a line of more than 49 characters";
            buf[strcspn(buf, "\r\n")] = 0;
            t.lines.push_back(buf);
        }
        topics.push_back(t);
    }
    if (fault->empty() && !feof(f)) *fault = "something after topic " + std::to_string(topics.size()) + " is not a topic header";
    fclose(f);
    return topics;
}

TEST(HelpFile, ParsesIntoNumberedTopicsWithUniqueTitlesThatFitTheScreen)
{
    std::string fault;
    std::vector<topic> topics = readhelp(&fault);
    ASSERT_EQ(fault, "");
    ASSERT_GE(topics.size(), 74u);
    EXPECT_LE(topics.size(), 100u); // the index holds 100 titles
    std::set<std::string> titles;
    for (size_t i = 0; i < topics.size(); i++) {
        const topic &t = topics[i];
        // the index opens the k-th title as topic k
        EXPECT_EQ(t.number, (int)i + 1);
        ASSERT_FALSE(t.lines.empty()) << t.number;
        const std::string &title = t.lines[0];
        EXPECT_TRUE(titles.insert(title).second) << "title used twice: " << title;
        EXPECT_FALSE(title.empty() || isspace((unsigned char)title[0])) << t.number;
        EXPECT_EQ(title.find('%'), std::string::npos) << "the index prints a title as a format: " << title;
        EXPECT_LE(title.size(), 32u) << "wider than the index row: " << title;
        // pages are drawn from x = 4 in the 8 x 8 font on a 320-pixel screen
        for (const std::string &l : t.lines) EXPECT_LE(l.size(), 39u) << t.number << ": " << l;
    }
}

TEST_F(DataLibrary, ToolTopicsShowTheirButtonAndEveryIconLineNamesAnIcon)
{
    std::string fault;
    std::vector<topic> topics = readhelp(&fault);
    ASSERT_EQ(fault, "");
    ASSERT_GE(topics.size(), 74u);
    for (const topic &t : topics)
        for (size_t i = 1; i < t.lines.size(); i++) {
            if (t.lines[i].empty() || t.lines[i][0] != '#') continue;
            int slot = atoi(t.lines[i].c_str() + 1);
            ASSERT_TRUE(slot > 0 && slot < 90 && icons[slot]) << "topic " << t.number << " shows icon " << slot;
            // the icon stands at (300, 4) of its page, 21 rows of 8 pixels
            // from y = 4: the text beside it ends left of x = 300
            size_t top = i - i % 21, h = qgetblockheight(icons[slot]);
            for (size_t r = top; r < t.lines.size() && (r - top) * 8 < h; r++)
                EXPECT_LE(t.lines[r].size(), 37u) << "topic " << t.number << " runs under its icon: " << t.lines[r];
        }
    for (int tool = 0; tool < 60; tool++) {
        const std::vector<std::string> &l = topics[tool].lines;
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[1], "#" + std::to_string(tool + 1)) << "topic " << tool + 1 << " " << l[0];
    }
}

//----------------------------------------------------------------------------
// The default palette
//----------------------------------------------------------------------------

int dist2(const unsigned char *a, const unsigned char *b)
{
    int d = 0;
    for (int c = 0; c < 3; c++) d += (a[c] - b[c]) * (a[c] - b[c]);
    return d;
}

double luma(const unsigned char *e) { return 0.299 * e[0] + 0.587 * e[1] + 0.114 * e[2]; }

TEST(DefaultPalette, HoldsTheInterfaceColours)
{
    ASSERT_EQ(slurp(run("default.pal")).size(), 768u);
    unsigned char p[768];
    qloadpalette(run("default.pal").c_str(), p);
    const struct {
        int entry, r, g, b;
    } fixed[] = {{0, 0, 0, 0}, {1, 63, 63, 63}, {253, 60, 60, 60}, {254, 45, 45, 45}, {255, 30, 30, 30}};
    for (const auto &e : fixed) {
        EXPECT_EQ(p[3 * e.entry], e.r) << e.entry;
        EXPECT_EQ(p[3 * e.entry + 1], e.g) << e.entry;
        EXPECT_EQ(p[3 * e.entry + 2], e.b) << e.entry;
    }
    // the help index writes in 252 on the button face
    EXPECT_GE(std::abs(luma(p + 3 * 252) - luma(p + 3 * 254)), 20.0);
    // buttons flash by exclusive-or with 128
    for (int c : {0, 1, 253, 254, 255}) EXPECT_GE(dist2(p + 3 * c, p + 3 * (c ^ 128)), 400) << c << " flashes as " << (c ^ 128);
    // the quick colours 0 to 6 tell apart
    for (int a = 0; a < 7; a++)
        for (int b = a + 1; b < 7; b++) EXPECT_GE(dist2(p + 3 * a, p + 3 * b), 400) << a << " and " << b;
    EXPECT_GE(luma(p + 3 * 15), 50.0);
}

//----------------------------------------------------------------------------
// The small font
//----------------------------------------------------------------------------

unsigned le16(const std::vector<unsigned char> &f, size_t at) { return f[at] | f[at + 1] << 8; }

TEST(SmallFont, DrawsThePrintableCharactersInSixRowsWithEmptyRecordsElsewhere)
{
    std::vector<unsigned char> f = slurp(run("little.qfn"));
    ASSERT_GE(f.size(), 17u + 256u);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 15), "QMX Font File  ");
    size_t table = le16(f, 15);
    ASSERT_LE(table + 256, f.size());
    for (int c = 0; c < 128; c++) {
        size_t rec = le16(f, table + 2 * c);
        ASSERT_LE(rec + 4, f.size()) << c;
        unsigned w = le16(f, rec), h = le16(f, rec + 2);
        ASSERT_LE(rec + 4 + (w + 7) / 8 * h, f.size()) << c;
        if (c < 32 || c == 127) {
            EXPECT_EQ(w * h, 0u) << c;
        } else {
            EXPECT_GE(w, 2u) << c;
            EXPECT_LE(h, 6u) << c; // list rows are 7 pixels apart
        }
    }
}

TEST_F(DataLibrary, SmallFontFitsTheFileSelectorsRowsAndColumns)
{
    ASSERT_NE(font, nullptr);
    EXPECT_LE(qgettextheight("Agjpqy_|", font), 6);
    // the widest 8.3 name stays left of the size column (x + 10 to x + 87)
    EXPECT_LE(qgettextwidth("MMMMMMMM.MMM", font), 76);
    EXPECT_LE(qgettextwidth("WWWWWWWW.WWW", font), 76);
    // the name box holds 12 characters from x + 9 to x + 156
    EXPECT_LE(qgettextwidth("MMMMMMMMMMMM", font), 147);
    // "*." and three letters of the filter between x + 9 and x + 60
    EXPECT_LE(qgettextwidth("*.MMM", font), 51);
}

} // namespace
