// Palette files, the fades (on the DAC and single steps) and the dissolve.
#include "qmx5.h"
#include "platform.h"
#include "script/headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads all 256 DAC entries, three components each, so the result is always 768 bytes long.
std::vector<unsigned char> dac()
{
    std::vector<unsigned char> v(768);
    qreadpalette(0, 255, v.data());
    return v;
}

// Each component is (i*7+seed)%64, which keeps it in the 6-bit range 0..63. For example, seed 3 at
// i=10 gives 73%64 = 9. Different seeds give palettes that differ entry by entry.
std::vector<unsigned char> ramp(int seed)
{
    std::vector<unsigned char> p(768);
    for (int i = 0; i < 768; i++) p[i] = (unsigned char)((i * 7 + seed) % 64);
    return p;
}

// An empty vector leaves a zero-length file. The ASSERT_NE returns only from this helper, so the
// calling test goes on to its own checks.
void write_file(const char *name, const std::vector<unsigned char> &bytes)
{
    FILE *f = fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// Every palette and dissolve test starts in 256-colour mode, drawing to the display.
struct Palette : ::testing::Test {
    void SetUp() override
    {
        vga256();
        qnormscreen();
    }
};

TEST_F(Palette, FileRoundTripAndShortOrOversizedValues)
{
    // got is prefilled with 0xEE, so any byte the load fails to write shows up in the comparison.
    std::vector<unsigned char> p = ramp(3), got(768, 0xEE);
    EXPECT_EQ(qsavepalette("draw_pal_test.pal", p.data()), 0);
    qloadpalette("draw_pal_test.pal", got.data());
    EXPECT_EQ(got, p);

    // This seven-byte file is both short and holds values above 63. The test expects values up to
    // 63 (bytes 0, 1, 2 and 6) to be kept, bytes 64, 200 and 255 to become 63, and everything past
    // the file's end to read as 63.
    std::vector<unsigned char> bytes = {1, 2, 3, 64, 200, 255, 7};
    write_file("draw_pal_test.pal", bytes);
    qloadpalette("draw_pal_test.pal", got.data());
    std::vector<unsigned char> want(768, 63);
    for (int i : {0, 1, 2, 6}) want[i] = bytes[i];
    EXPECT_EQ(got, want);
    remove("draw_pal_test.pal");

    // A file in a directory that doesn't exist can't be opened, so the save returns 1 and leaves
    // no file behind. On /dev/full the open succeeds but the writes fail, and the save still
    // returns 1.
    EXPECT_EQ(qsavepalette("no-such-dir/x.pal", p.data()), 1); // cannot be created
    EXPECT_EQ(fopen("no-such-dir/x.pal", "rb"), nullptr);
    EXPECT_EQ(qsavepalette("/dev/full", p.data()), 1); // a full disk
}

TEST_F(Palette, MissingFileWithoutLibraryEndsTheProgram)
{
    // With no library loaded, a missing palette file has nowhere else to come from, so the load
    // takes its exit path.
    ASSERT_EQ(qmxlibrary, nullptr);
    unsigned char p[768];
    // The statement runs in a child process. Its stdout goes to a file so that the parent can read
    // the message after the child exits with code 1.
    EXPECT_EXIT(
        {
            if (!freopen("draw_pal_msg.txt", "w", stdout)) abort();
            qloadpalette("no-such-file.pal", p);
        },
        ::testing::ExitedWithCode(1), "");
    FILE *f = fopen("draw_pal_msg.txt", "r");
    ASSERT_NE(f, nullptr);
    char text[100] = {};
    size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    remove("draw_pal_msg.txt");
    EXPECT_EQ(std::string(text, n), "\nCould not find palette file.\n");
}

// The DAC as the first wait of a fade finds it.
std::vector<unsigned char> first_step;
// Installed as the tick hook: only the first tick copies the DAC, and later ticks find first_step
// filled and do nothing.
void keep_first_step(uint64_t)
{
    if (first_step.empty()) first_step = dac();
}

// Runs a fade with the DAC loaded from base, keeping the DAC as the first
// wait finds it in first_step; returns the time the fade took.
template <class Fade> uint64_t watched_fade(const std::vector<unsigned char> &base, Fade fade)
{
    // The DAC is loaded before the hook is installed, and the hook is removed afterwards so later
    // tests run without it. The return value is the headless clock's advance across the fade.
    qsetpalette(0, 255, base.data());
    first_step.clear();
    hl_on_tick(keep_first_step);
    uint64_t t0 = hl_now();
    fade();
    hl_on_tick(nullptr);
    return hl_now() - t0;
}

// Each step loads the DAC and then waits, so the first wait already shows
// the range one level down.
TEST_F(Palette, FadeOutBlacksTheRangeOnly)
{
    std::vector<unsigned char> base = ramp(11), p = ramp(5), copy = p;
    // Entries 10..20 are bytes 30..62. At the first wait those bytes are one below p, not below
    // base, so the fade starts from the caller's array rather than from the DAC. A zero component
    // stays 0.
    EXPECT_EQ(watched_fade(base, [&] { qfade_out(10, 20, 1, p.data()); }), 64u);
    ASSERT_EQ(first_step.size(), 768u);
    for (int i = 0; i < 768; i++)
        EXPECT_EQ(first_step[i], i >= 30 && i < 63 ? (p[i] ? p[i] - 1 : 0) : base[i]) << i;
    std::vector<unsigned char> want = base;
    for (int i = 30; i < 63; i++) want[i] = 0;
    EXPECT_EQ(dac(), want);
    EXPECT_EQ(p, copy);
    // With delay 0 over the whole range, the DAC still ends all black and p is still unchanged.
    qfade_out(0, 255, 0, p.data());
    EXPECT_EQ(dac(), std::vector<unsigned char>(768, 0));
    EXPECT_EQ(p, copy);
}

// qfade_in starts the range at black and brings it up one level per step;
// the caller's array is the same afterwards.
TEST_F(Palette, FadeInRestoresTheCallersArray)
{
    std::vector<unsigned char> base = ramp(11), p = ramp(5), copy = p;
    // At the first wait, the range holds 1 wherever p is nonzero. After the fade the range equals
    // p, and bytes outside the range keep base.
    EXPECT_EQ(watched_fade(base, [&] { qfade_in(10, 20, 1, p.data()); }), 64u);
    EXPECT_EQ(p, copy);
    std::vector<unsigned char> want = base;
    for (int i = 30; i < 63; i++) want[i] = p[i];
    EXPECT_EQ(dac(), want);
    ASSERT_EQ(first_step.size(), 768u);
    for (int i = 0; i < 768; i++)
        EXPECT_EQ(first_step[i], i >= 30 && i < 63 ? (p[i] ? 1 : 0) : base[i]) << i;
}

// From all 63 to all 0: 63 visible steps, then a 64th that changes nothing.
std::vector<int> levels;
// Records the red component of entry 0 at every tick.
void keep_level(uint64_t)
{
    unsigned char rgb[768];
    qreadpalette(0, 0, rgb);
    levels.push_back(rgb[0]);
}

TEST_F(Palette, FadeBetweenTakes63VisibleSteps)
{
    std::vector<unsigned char> from(768, 63), to(768, 0);
    qsetpalette(0, 255, from.data());
    levels.clear();
    hl_on_tick(keep_level);
    // The test expects from to be overwritten until it equals to. The levels 63, 62 … 1 are seen
    // at ticks 0..62, and 0 at tick 63.
    qfade_between(0, 255, 1, from.data(), to.data());
    hl_on_tick(nullptr);
    EXPECT_EQ(from, to);
    EXPECT_EQ(dac(), to);
    ASSERT_EQ(levels.size(), 64u);
    for (int k = 0; k < 64; k++) EXPECT_EQ(levels[k], k < 63 ? 63 - k : 0) << k;
}

// The single steps against their formulas, over every pair of 6-bit values
// and with the range taken as 8-bit indices.
TEST_F(Palette, SingleStepsMoveEachComponentByOne)
{
    // a cycles 0..63 every 64 bytes, while b rises by one every 12 bytes. The two arrays therefore
    // differ in both directions across the array.
    std::vector<unsigned char> a(768), b(768);
    for (int i = 0; i < 768; i++) {
        a[i] = (unsigned char)(i % 64);
        b[i] = (unsigned char)(i / 12 % 64);
    }
    // 296 and 506 taken modulo 256 are 40 and 250. The test expects only bytes 120..752 to change,
    // which shows the ends are used as 8-bit indices.
    const int s = 256 + 40, e = 256 + 250; // entries 40..250
    auto inside = [](int i) { return i >= 120 && i < 753; };
    std::vector<unsigned char> c = a;
    qfade_out_once(s, e, c.data());
    for (int i = 0; i < 768; i++) ASSERT_EQ(c[i], inside(i) && a[i] ? a[i] - 1 : a[i]) << i;
    c = a;
    // Components below their target in b rise by one. Components at or above it are left alone.
    qfade_in_once(s, e, b.data(), c.data());
    for (int i = 0; i < 768; i++) ASSERT_EQ(c[i], inside(i) && a[i] < b[i] ? a[i] + 1 : a[i]) << i;
    c = a;
    qfade_between_once(s, e, c.data(), b.data());
    for (int i = 0; i < 768; i++) {
        int want = a[i];
        if (inside(i)) want += (a[i] < b[i]) - (a[i] > b[i]);
        ASSERT_EQ(c[i], want) << i;
    }
}

// The screen holds 1..7 and the source holds 100..112, so every copied pixel can be told apart
// from an untouched one.
struct Dissolve : Palette {
    block src = nullptr;
    std::vector<int16_t> pattern;
    void SetUp() override
    {
        Palette::SetUp();
        for (int i = 0; i < 64000; i++) plat_vram()[i] = (unsigned char)(i % 7 + 1);
        src = qallocblock(320, 200);
        for (int i = 0; i < 64000; i++) src[4 + i] = (unsigned char)(i % 13 + 100);
        pattern = {256};
        // Each tile cell (x, y) has the single band number d = y + 15 - x in 0..30. The loop
        // therefore lists all 256 cells exactly once after the leading count of 256, giving 513
        // values.
        for (int d = 0; d < 31; d++) // diagonal bands
            for (int x = 15; x >= 0; x--)
                if (d - (15 - x) >= 0 && d - (15 - x) < 16) pattern.insert(pattern.end(), {(int16_t)x, (int16_t)(d - (15 - x))});
    }
    void TearDown() override { qfreeblock(src); }
};

TEST_F(Dissolve, FullPatternReplacesTheScreen)
{
    ASSERT_EQ(pattern.size(), 513u);
    uint64_t t0 = hl_now();
    // The expected 512 matches 256 steps times a delay of 2.
    qdissolve(src, pattern.data(), 2);
    EXPECT_EQ(hl_now() - t0, 512u);
    EXPECT_EQ(memcmp(plat_vram(), src + 4, 64000), 0);
}

TEST_F(Dissolve, OneStepCopiesItsOffsetInEveryTile)
{
    // Count 1 with offset (3, 5): only the pixels with x%16 == 3 and y%16 == 5 come from the
    // source.
    const int16_t one[] = {1, 3, 5};
    qdissolve(src, one, 0);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++) {
            int i = y * 320 + x;
            ASSERT_EQ(plat_vram()[i], x % 16 == 3 && y % 16 == 5 ? src[4 + i] : i % 7 + 1) << x << "," << y;
        }
}

TEST_F(Dissolve, WithoutDelayTheDisplayShowsSixteenFrames)
{
    uint64_t t0 = hl_now();
    qdissolve(src, pattern.data(), 0);
    // At 70 frames per second, 15 frames is 214 ms and 16 frames is 228 ms. The 15 ms margin
    // allows for the wait before the first retrace.
    EXPECT_GE(hl_now() - t0, 15u * 1000 / 70); // the first retrace may be near
    EXPECT_LE(hl_now() - t0, 16u * 1000 / 70 + 15);
    // off the display there is nothing to watch: no time passes
    block other = qallocblock(320, 200);
    qsetscreen(other);
    t0 = hl_now();
    qdissolve(src, pattern.data(), 0);
    EXPECT_EQ(hl_now(), t0);
    EXPECT_EQ(memcmp(other + 4, src + 4, 64000), 0);
    qnormscreen();
    qfreeblock(other);
}

TEST_F(Dissolve, CountZeroReturnsAtOnce)
{
    const int16_t none[] = {0};
    uint64_t t0 = hl_now();
    // With a count of 0, the delay of 50 is never spent and no pixel changes.
    qdissolve(src, none, 50);
    EXPECT_EQ(hl_now(), t0);
    for (int i = 0; i < 64000; i++) ASSERT_EQ(plat_vram()[i], i % 7 + 1);
}

TEST_F(Dissolve, ConfinedToTheClip)
{
    qclip(0, 0, 159, 199);
    qdissolve(src, pattern.data(), 0);
    for (int i = 0; i < 64000; i++) ASSERT_EQ(plat_vram()[i], i % 320 < 160 ? src[4 + i] : i % 7 + 1) << i;
}

TEST_F(Dissolve, SmallerSourceIsNotReadPastItsEnd)
{
    // A 320x100 source covers only the top 32000 bytes. Rows 100..199 keep their screen values.
    block half = qallocblock(320, 100);
    memset(half + 4, 200, 32000);
    qdissolve(half, pattern.data(), 0);
    for (int i = 0; i < 64000; i++) ASSERT_EQ(plat_vram()[i], i < 32000 ? 200 : i % 7 + 1) << i;
    qfreeblock(half);
}

} // namespace
