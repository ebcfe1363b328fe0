// mkres, the generator of the data files: a faulty source is refused with
// its line and writes nothing; what it writes reads back as drawn.
#include "qmx5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Mkres : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        char t[] = "/tmp/mkres-test-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override { (void)!system(("rm -rf " + dir).c_str()); }
    std::string path(const char *name) const { return dir + "/" + name; }
    void write(const char *name, const std::string &text) const { std::ofstream(path(name)) << text; }
    // runs mkres with the words; its exit status, its error output in *err
    int mkres(const std::string &words, std::string *err = nullptr) const
    {
        std::string cmd = std::string(QMX_BINARY_DIR) + "/tools/mkres " + words + " 2>" + path("err");
        int rc = system(cmd.c_str());
        if (err) {
            std::ifstream in(path("err"));
            std::getline(in, *err);
        }
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    bool exists(const char *name) const { return access(path(name).c_str(), F_OK) == 0; }
};

// a palette of 256 entries (all black but two)
const std::string goodpal = "ramp 0 253 0 0 0 0 0 63\n254 45 45 45\n255 30 30 30\n";

TEST_F(Mkres, RefusesAFaultySourceNamingItsLineAndWritesNothing)
{
    write("pal.txt", goodpal);
    ASSERT_EQ(mkres("pal " + path("pal.txt") + " " + path("ok.pal")), 0);
    const struct {
        const char *kind, *source, *fault;
    } cases[] = {
        {"pal", "ramp 0 254 0 0 0 63 63 63\n", ":0:"},             // entry 255 missing: no line to name
        {"pal", "ramp 0 255 0 0 0 63 63 63\n7 1 2 3\n", ":2:"},    // entry given twice
        {"pal", "ramp 0 254 0 0 0 63 63 63\n255 64 0 0\n", ":2:"}, // beyond 63
        {"icons", "colour x 0\nicon 1 a\nxx\nx\n", ":4:"},          // a short row
        {"icons", "colour x 0\nicon 1 a\nxq\n", ":3:"},             // a character without a colour
        {"icons", "colour x 0\nicon 1 a\nx\n\nicon 1 b\nx\n", ":5:"}, // a slot twice
        {"icons", "icon 80 a\n", ":1:"},                            // beyond the bank
        {"font", "= A\n.#\n#\n", ":3:"},                           // rows of two widths
        {"font", "= A\n#\n\n= A\n#\n", ":4:"},                     // a character twice
        {"title", "0 0 0 0\nsun 160 100\n", ":2:"},                // too few words
        {"title", "paint 1 2\n", ":1:"},                           // not a step
        {"title", "stars 5 9 3 10 0 1\n", ":1:"},                  // ranges given backwards
    };
    for (const auto &c : cases) {
        write("src.txt", c.source);
        std::string words = std::string(c.kind) + " " + path("src.txt");
        if (!strcmp(c.kind, "icons")) words += " " + path("ok.pal");
        words += " " + path("out");
        std::string err;
        EXPECT_EQ(mkres(words, &err), 1) << c.kind << ": " << c.source;
        std::string where = c.fault[1] == '0' ? "src.txt: " : "src.txt" + std::string(c.fault);
        EXPECT_NE(err.find(where), std::string::npos) << err;
        EXPECT_FALSE(exists("out")) << c.kind << ": " << c.source;
    }
}

// A button icon gets the raised face of the editor's buttons around its
// inside; a plain icon keeps '.' as colour 0.
TEST_F(Mkres, ButtonIconsGetTheRaisedFaceAroundTheirInside)
{
    write("pal.txt", goodpal);
    write("icons.txt", "colour x 0\ncolour o 1\nicon 1 b button\nox\n..\n\nicon 2 p\n.o\n");
    ASSERT_EQ(mkres("pal " + path("pal.txt") + " " + path("p.pal")), 0);
    ASSERT_EQ(mkres("icons " + path("icons.txt") + " " + path("p.pal") + " " + path("i.bin")), 0);
    block icons[80] = {};
    unsigned char pal[768];
    ASSERT_EQ(qloadsprites(pal, path("i.bin").c_str(), icons, 0, 79), 0);
    ASSERT_NE(icons[1], nullptr);
    ASSERT_EQ(qgetblockwidth(icons[1]), 4);
    ASSERT_EQ(qgetblockheight(icons[1]), 4);
    const unsigned char want[16] = {254, 253, 253, 254, //
                                    253, 1, 0, 255,     //
                                    253, 254, 254, 255, //
                                    254, 255, 255, 255};
    EXPECT_EQ(std::vector<unsigned char>(icons[1] + 4, icons[1] + 20), std::vector<unsigned char>(want, want + 16));
    ASSERT_NE(icons[2], nullptr);
    EXPECT_EQ(icons[2][4], 0);
    EXPECT_EQ(icons[2][5], 1);
    qfreesprites(icons, 0, 79);
}

// The font writer's own bit packing: a glyph wider than 8 pixels spans two
// bytes a row, and every lit pixel lands where the art has it.
TEST_F(Mkres, FontGlyphsDrawAsTheirArt)
{
    const char *art[] = {"#........", ".#......#", "........#"};
    std::string src = "= W\n";
    for (const char *r : art) src += std::string(r) + "\n";
    src += "\n= space\n..\n";
    write("f.txt", src);
    ASSERT_EQ(mkres("font " + path("f.txt") + " " + path("f.qfn")), 0);
    qmxfont f = qloadfont(path("f.qfn").c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(qgettextwidth("W", f), 10); // the art and one blank column
    EXPECT_EQ(qgettextwidth(" ", f), 3);
    EXPECT_EQ(qgettextwidth("A", f), 0);
    block b = qallocblock(12, 4);
    qsetscreen(b);
    qtextcolor(7);
    qtexttransparent(0);
    qoutchar('W', 0, 0, f);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 12; x++) EXPECT_EQ(b[4 + y * 12 + x], x < 9 && art[y][x] == '#' ? 7 : 0) << x << "," << y;
    qnormscreen();
    qfreeblock(b);
    qfreefont(f);
}

} // namespace
