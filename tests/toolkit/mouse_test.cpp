// The mouse layer over the emulated driver: the record, the show/hide count,
// bounds, positioning and the wait for release.
#include "qmx5.h"
#include "platform.h"
#include "headless.h"

#include <gtest/gtest.h>

// The driver's state as the platform keeps it (the cursor is drawn by the
// platform, so its visibility is only visible there).
#include "common/host.h"

namespace {

struct Mouse : ::testing::Test {
    void SetUp() override
    {
        vga256();
        qnormscreen();
        ASSERT_EQ(minit(), 3);
    }
    void TearDown() override
    {
        hl_on_tick(nullptr);
        hl_buttons(0);
        mdeinit();
    }
};

TEST_F(Mouse, InitStartsAtTheCentreWithNoButtons)
{
    mdeinit();
    EXPECT_EQ(mouse.x, 160);
    EXPECT_EQ(mouse.y, 100);
    EXPECT_EQ(mouse.buttons, 0);
    // after a reset the handler is gone: the record no longer follows
    hl_pointer(10, 20);
    EXPECT_EQ(mouse.x, 160);
    ASSERT_EQ(minit(), 3);
    hl_pointer(10, 20);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, 20);
    // the centre is that of the current destination, and no button is held
    block b = qallocblock(64, 40);
    qsetscreen(b);
    mouse = {5, 300, 300};
    ASSERT_EQ(minit(), 3);
    EXPECT_EQ(mouse.x, 32);
    EXPECT_EQ(mouse.y, 20);
    EXPECT_EQ(mouse.buttons, 0);
    qnormscreen();
    qfreeblock(b);
}

TEST_F(Mouse, HandlerHalvesTheDriversHorizontalUnitsAndKeepsFourButtonBits)
{
    mouseevent(1, 0xFFF5, 639, 199);
    EXPECT_EQ(mouse.x, 319);
    EXPECT_EQ(mouse.y, 199);
    EXPECT_EQ(mouse.buttons, 5);
}

TEST_F(Mouse, ShowAndHideNestButShowNeverRisesAboveVisible)
{
    struct Case {
        const char *calls; // 'h' moff, 's' mon
        bool visible;
    } cases[] = {{"s", true}, {"hssh", false}, {"hhs", false}, {"hhss", true}, {"sssh", false}, {"ssshs", true}};
    for (auto &c : cases) {
        mdeinit();
        minit();
        mon(); // visible
        for (const char *p = c.calls; *p; p++) *p == 'h' ? moff() : mon();
        EXPECT_EQ(mdrv.shown >= 0, c.visible) << c.calls;
    }
}

TEST_F(Mouse, BoundsAreSentInDriverUnitsAndHoldThePointer)
{
    msetbounds(2, 2, 129, 129);
    EXPECT_EQ(mdrv.xmin, 4);
    EXPECT_EQ(mdrv.xmax, 258);
    EXPECT_EQ(mdrv.ymin, 2);
    EXPECT_EQ(mdrv.ymax, 129);
    hl_pointer(300, 190);
    EXPECT_EQ(mouse.x, 129);
    EXPECT_EQ(mouse.y, 129);
    hl_pointer(0, 0);
    EXPECT_EQ(mouse.x, 2);
    EXPECT_EQ(mouse.y, 2);
}

TEST_F(Mouse, SetXYMovesTheDriverAndTheRecordAtOnce)
{
    msetxy(319, 199);
    EXPECT_EQ(mdrv.cx, 638);
    EXPECT_EQ(mdrv.dx, 199);
    EXPECT_EQ(mouse.x, 319);
    EXPECT_EQ(mouse.y, 199);
}

TEST_F(Mouse, ShapeReachesTheDriver)
{
    uint16_t shape[32];
    for (int i = 0; i < 32; i++) shape[i] = (uint16_t)(i * 1111);
    mouseshape(3, 4, shape);
    EXPECT_EQ(mdrv.hotx, 3);
    EXPECT_EQ(mdrv.hoty, 4);
    EXPECT_EQ(mdrv.masks[31], 31 * 1111);
    // minit puts the toolkit's arrow back
    minit();
    EXPECT_EQ(mdrv.masks[0], qmxnormalcursor[0]);
    EXPECT_EQ(mdrv.masks[16 + 9], 0x7FC0);
}

uint64_t release_at;
void release_later(uint64_t now)
{
    if (now >= release_at) hl_buttons(0);
}

TEST_F(Mouse, NoclickReturnsAtOnceOrOnTheRelease)
{
    uint64_t t0 = hl_now();
    noclick();
    EXPECT_LE(hl_now() - t0, 1u);
    hl_buttons(1);
    EXPECT_EQ(mouse.buttons, 1);
    release_at = hl_now() + 250;
    hl_on_tick(release_later);
    noclick();
    EXPECT_EQ(mouse.buttons, 0);
    EXPECT_GE(hl_now(), release_at);
    EXPECT_LE(hl_now(), release_at + 2);
}

} // namespace
