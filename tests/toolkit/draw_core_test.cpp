// Blocks, clipping, the basic primitives and the raised button, on the
// emulated display and on off-screen blocks.
#include "qmx5.h"
#include "platform.h"
#include "support/display.h"
#include "support/probes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

struct Core : Display {
    void SetUp() override
    {
        Display::SetUp();
        qsetcolor(7);
    }
    // every pixel of the display set to a non-zero value, as (x, y) pairs
    static std::set<std::pair<int, int>> lit()
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++)
                if (qgetpixel(x, y)) s.insert({x, y});
        return s;
    }
};

block filled_block(int w, int h, int base)
{
    block b = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) b[4 + i] = (unsigned char)(base + i);
    return b;
}

TEST_F(Core, ClipIsTrimmedToTheDestinationAndNotReordered)
{
    qclip(-5, -5, 400, 300);
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 0);
    EXPECT_EQ(bx, 319);
    EXPECT_EQ(by, 199);
    qclip(10, 10, 5, 5);
    EXPECT_EQ(tx, 10);
    EXPECT_EQ(bx, 5);
    qputpixel(7, 7);
    qbar(0, 0, 319, 199);
    qline(0, 0, 319, 199);
    qline(0, 7, 319, 7);
    block b = filled_block(20, 20, 1);
    qputblock(0, 0, b, 0);
    qxorbox(0, 0, 319, 199, 255);
    qfreeblock(b);
    EXPECT_TRUE(lit().empty());
}

TEST_F(Core, ModesAndTheSystemRecord)
{
    block b = qallocblock(64, 40);
    qsetscreen(b);
    qclip(5, 6, 30, 20);
    vga256();
    EXPECT_EQ(QMX_SYS.xres, 320);
    EXPECT_EQ(QMX_SYS.yres, 200);
    EXPECT_EQ(QMX_SYS.videomode, 0x13);
    EXPECT_EQ(QMX_SYS.displayx, 320);
    EXPECT_EQ(QMX_SYS.displayy, 200);
    EXPECT_EQ(abuf, plat_vram());
    EXPECT_EQ(qgetmode(), 0x13);
    EXPECT_EQ(vgadetected(), 1);
    // the clip stays as it was, also across a return to text mode
    qsetmode(3);
    EXPECT_EQ(qgetmode(), 3);
    EXPECT_EQ(QMX_SYS.videomode, 3);
    EXPECT_EQ(abuf, plat_vram());
    EXPECT_EQ(QMX_SYS.xres, 320);
    vga256();
    EXPECT_EQ(tx, 5);
    EXPECT_EQ(ty, 6);
    EXPECT_EQ(bx, 30);
    EXPECT_EQ(by, 20);
    // a clip left by a block larger than the display ends at the display's
    // edge: a bar over the whole of it stays inside the frame buffer
    block big = qallocblock(400, 300);
    qsetscreen(big);
    vga256();
    EXPECT_EQ(bx, 319);
    EXPECT_EQ(by, 199);
    qbar(0, 0, 399, 299);
    EXPECT_EQ(lit().size(), 64000u);
    qfreeblock(big);
    qfreeblock(b);
}

TEST_F(Core, SettingABlockAsDestinationResetsTheClip)
{
    block b = qallocblock(64, 64);
    qclip(3, 3, 9, 9);
    qsetscreen(b);
    EXPECT_EQ(QMX_SYS.xres, 64);
    EXPECT_EQ(QMX_SYS.yres, 64);
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(ty, 0);
    EXPECT_EQ(bx, 63);
    EXPECT_EQ(by, 63);
    qputpixel(70, 10); // outside the block: nothing
    qputpixel(63, 63);
    EXPECT_EQ(b[4 + 63 * 64 + 63], 7);
    int sum = 0;
    for (int i = 0; i < 64 * 64; i++) sum += b[4 + i];
    EXPECT_EQ(sum, 7);
    qnormscreen();
    EXPECT_EQ(QMX_SYS.xres, 320);
    EXPECT_EQ(bx, 319);
    qfreeblock(b);
}

TEST_F(Core, BlockLayoutAndAllocation)
{
    block b = qallocblock(300, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[0], 300 & 255);
    EXPECT_EQ(b[1], 300 >> 8);
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(qgetblockwidth(b), 300);
    EXPECT_EQ(qgetblockheight(b), 2);
    for (int i = 0; i < 600; i++) ASSERT_EQ(b[4 + i], 0);
    qfreeblock(b);
}

TEST_F(Core, NewBlockWithReversedCornersGrabsFromTheSmallerOne)
{
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            qsetcolor(x + 20 * y);
            qfastputpixel(x, y);
        }
    block b = qnewblock(10, 10, 5, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(qgetblockwidth(b), 6);
    EXPECT_EQ(qgetblockheight(b), 6);
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++) EXPECT_EQ(b[4 + y * 6 + x], (unsigned char)(5 + x + 20 * (5 + y)));
    qfreeblock(b);
}

TEST_F(Core, PutBlockIsClippedOnEverySide)
{
    block b = filled_block(10, 10, 1);
    // at (-3, -3): the 7 x 7 bottom-right part at (0, 0)
    qputblock(-3, -3, b, 0);
    auto s = lit();
    EXPECT_EQ(s.size(), 49u);
    EXPECT_EQ(qgetpixel(0, 0), b[4 + 3 * 10 + 3]);
    EXPECT_EQ(qgetpixel(6, 6), b[4 + 9 * 10 + 9]);
    qcls(0);
    // at (315, 195): the 5 x 5 top-left part
    qputblock(315, 195, b, 0);
    s = lit();
    EXPECT_EQ(s.size(), 25u);
    EXPECT_EQ(qgetpixel(315, 195), b[4]);
    EXPECT_EQ(qgetpixel(319, 199), b[4 + 4 * 10 + 4]);
    // inside a clip window only the overlap is drawn
    qcls(0);
    qclip(100, 50, 104, 52);
    qputblock(98, 48, b, 0);
    EXPECT_EQ(lit().size(), 15u);
    EXPECT_EQ(qgetpixel(100, 50), b[4 + 2 * 10 + 2]);
    qfreeblock(b);
}

TEST_F(Core, TransparentPutSkipsZeroAndOpaquePutCopiesIt)
{
    block zero = qallocblock(10, 10);
    qsetcolor(9);
    qbar(0, 0, 20, 20);
    qputblock(5, 5, zero, 1);
    for (int y = 0; y <= 20; y++)
        for (int x = 0; x <= 20; x++) ASSERT_EQ(qgetpixel(x, y), 9);
    qputblock(5, 5, zero, 0);
    EXPECT_EQ(qgetpixel(5, 5), 0);
    EXPECT_EQ(qgetpixel(14, 14), 0);
    EXPECT_EQ(qgetpixel(15, 15), 9);
    // a mixed block, odd width so the 4-byte groups and the tail both count
    block m = qallocblock(7, 1);
    const unsigned char row[7] = {1, 0, 3, 4, 5, 6, 0};
    for (int i = 0; i < 7; i++) m[4 + i] = row[i];
    qputblock(0, 0, m, 2);
    const int want[7] = {1, 9, 3, 4, 5, 6, 9};
    for (int i = 0; i < 7; i++) EXPECT_EQ(qgetpixel(i, 0), want[i]) << i;
    qfreeblock(zero);
    qfreeblock(m);
}

TEST_F(Core, CopyScreenClipsOnTheDestinationSideOnly)
{
    block src = filled_block(8, 8, 1);
    block dst = qallocblock(16, 16);
    // the display is the destination of the clip; copying into a block uses
    // the current clip too
    qclip(0, 0, 319, 199);
    qcopyscreen(0, 0, 7, 7, src, 12, 12, dst);
    // the copy into the block is not cut at 16 by the display's clip but by
    // the block itself: only 4 x 4 pixels land
    int n = 0;
    for (int i = 0; i < 256; i++) n += dst[4 + i] != 0;
    EXPECT_EQ(n, 16);
    EXPECT_EQ(dst[4 + 12 * 16 + 12], src[4]);
    // copy to the display with a clip window: top and left are trimmed
    qclip(10, 10, 319, 199);
    qcopyscreen(0, 0, 7, 7, src, 6, 7, nullptr);
    EXPECT_EQ(qgetpixel(9, 10), 0);
    EXPECT_EQ(qgetpixel(10, 10), src[4 + 3 * 8 + 4]);
    EXPECT_EQ(qgetpixel(13, 14), src[4 + 7 * 8 + 7]);
    EXPECT_EQ(lit().size(), 4u * 5u);
    // a window trims all four sides; then the same pixels taken back from
    // the display (a null source) while a block is the destination
    qcls(0);
    qclip(10, 10, 12, 13);
    qcopyscreen(0, 0, 7, 7, src, 6, 7, nullptr);
    EXPECT_EQ(lit().size(), 3u * 4u);
    EXPECT_EQ(qgetpixel(10, 10), src[4 + 3 * 8 + 4]);
    EXPECT_EQ(qgetpixel(12, 13), src[4 + 6 * 8 + 6]);
    block back = qallocblock(3, 4);
    qsetscreen(back);
    qcopyscreen(10, 10, 12, 13, nullptr, 0, 0, back);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 3; x++) EXPECT_EQ(back[4 + y * 3 + x], src[4 + (3 + y) * 8 + 4 + x]) << x << "," << y;
    qfreeblock(back);
    // display to display, the way the file selector scrolls its list
    qnormscreen();
    qcls(0);
    qsetcolor(3);
    qbar(0, 0, 9, 0);
    qcopyscreen(0, 0, 9, 0, nullptr, 0, 1, nullptr);
    EXPECT_EQ(qgetpixel(9, 1), 3);
    qfreeblock(src);
    qfreeblock(dst);
}

TEST_F(Core, LinesFollowTheWalk)
{
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixels;
    } cases[] = {
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}},
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 0}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}}},
        {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {3, 9, 0, 9, {{0, 9}, {1, 9}, {2, 9}, {3, 9}}},
    };
    for (auto &c : cases) {
        qcls(0);
        qline(c.x1, c.y1, c.x2, c.y2);
        std::set<std::pair<int, int>> want(c.pixels.begin(), c.pixels.end());
        EXPECT_EQ(lit(), want) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST_F(Core, AClippedLineKeepsThePixelsOfTheWholeLine)
{
    qline(-20, -7, 40, 13);
    auto whole = lit();
    qcls(0);
    qclip(0, 0, 319, 199);
    // the same walk from inside the screen, for comparison
    std::set<std::pair<int, int>> inside;
    for (auto p : whole)
        if (p.first >= 5 && p.second >= 0) inside.insert(p);
    qclip(5, 0, 319, 199);
    qline(-20, -7, 40, 13);
    EXPECT_EQ(lit(), inside);
    EXPECT_FALSE(inside.empty());
}

TEST_F(Core, RectangleAndBars)
{
    qbar(20, 20, 10, 10);
    auto a = lit();
    qcls(0);
    qbar(10, 10, 20, 20);
    EXPECT_EQ(lit(), a);
    EXPECT_EQ(a.size(), 121u);
    qcls(0);
    qrectangle(10, 10, 13, 12);
    EXPECT_EQ(lit().size(), 10u);
    EXPECT_EQ(qgetpixel(11, 11), 0);
    // a bar half off the screen
    qcls(0);
    qbar(310, 190, 400, 400);
    EXPECT_EQ(lit().size(), 100u);
}

TEST_F(Core, HorizontalRunClipsColumnsOnly)
{
    qclip(10, 10, 20, 20);
    qhline(0, 100, 5); // row 5 is above the clip's top, drawn anyway
    EXPECT_EQ(lit().size(), 11u);
    EXPECT_EQ(qgetpixel(10, 5), 7);
    EXPECT_EQ(qgetpixel(20, 5), 7);
    qhline(0, 100, 250); // beyond the display: nothing, and no stray write
    EXPECT_EQ(lit().size(), 11u);
}

TEST_F(Core, XorBoxTwiceRestores)
{
    for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i * 7);
    std::vector<unsigned char> before(plat_vram(), plat_vram() + 64000);
    qxorbox(300, 190, -5, 10, 128);
    EXPECT_NE(std::vector<unsigned char>(plat_vram(), plat_vram() + 64000), before);
    EXPECT_EQ(qgetpixel(0, 10), (unsigned char)(10 * 320 * 7) ^ 128);
    qxorbox(300, 190, -5, 10, 128);
    EXPECT_EQ(std::vector<unsigned char>(plat_vram(), plat_vram() + 64000), before);
}

TEST_F(Core, PaletteRegistersAndArrays)
{
    unsigned char pal[768] = {};
    qsetrgb(7, 80, 63, 200, pal);
    EXPECT_EQ(pal[21], 63);
    EXPECT_EQ(pal[22], 63);
    EXPECT_EQ(pal[23], 63);
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(i % 64);
    qsetpalette(0, 255, pal);
    unsigned char back[768] = {};
    qreadpalette(10, 20, back);
    for (int i = 0; i < 768; i++) EXPECT_EQ(back[i], i >= 30 && i < 63 ? pal[i] : 0) << i;
    // start beyond end loads nothing
    unsigned char other[768];
    for (int i = 0; i < 768; i++) other[i] = 1;
    qsetpalette(5, 4, other);
    qreadpalette(0, 255, back);
    EXPECT_EQ(std::vector<unsigned char>(back, back + 768), std::vector<unsigned char>(pal, pal + 768));
}

TEST_F(Core, ClearIgnoresTheClip)
{
    qclip(0, 0, 0, 0);
    qcls(5);
    EXPECT_EQ(qgetpixel(319, 199), 5);
    EXPECT_EQ(qgetpixel(0, 0), 5);
}

TEST_F(Core, RaisedButtonInAnyCornerOrderKeepsTheColour)
{
    qcls(7);
    qsetcolor(42);
    qbutt(10, 10, 5, 5);
    EXPECT_EQ(currentcolor, 42);
    std::vector<uint8_t> reversed = probe::screen();
    qcls(7);
    qbutt(5, 5, 10, 10);
    EXPECT_EQ(probe::screen(), reversed);
    struct {
        int x, y, c;
    } pixels[] = {
        {4, 4, 0},   {11, 11, 0}, {4, 11, 0},  {11, 4, 0},  // outline one pixel outside
        {5, 5, 254}, {5, 10, 254}, {10, 5, 254}, {10, 10, 255}, // corners
        {7, 5, 253}, {5, 7, 253}, {7, 10, 255}, {10, 7, 255}, // edges
        {7, 7, 254}, {12, 7, 7},                               // face; outside untouched
    };
    for (auto &p : pixels) EXPECT_EQ(probe::pixel(p.x, p.y), p.c) << p.x << "," << p.y;
}

} // namespace
