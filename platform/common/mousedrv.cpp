// mousedrv.cpp - the mouse driver (int 33h) as the program sees it: a
// position in the driver's 640 x 200 virtual screen of mode 13h, a show/hide
// count, ranges, a graphics cursor and an event handler.  The backends feed
// it the host pointer through drv_pointer and drv_buttons.
#include "host.h"

#include <cstring>

// The driver's own arrow, loaded by a reset.
static const uint16_t default_shape[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x000F, 0x00FF, 0x10FF, 0x787F, 0xF87F, 0xFC7F,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7FC0, 0x7E00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

mouse_driver mdrv;

void be_warp(int sx, int sy); // the backend moves the host pointer

static int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

static void notify(int mask)
{
    if (mdrv.present && mdrv.handler) mdrv.handler(mask, mdrv.buttons, mdrv.cx, mdrv.dx);
}

// 00h reset: cursor hidden in the centre, whole screen, default arrow, no handler
int plat_mouse_reset(void)
{
    mdrv.present = 1;
    mdrv.shown = -1;
    mdrv.xmin = 0;
    mdrv.xmax = 639;
    mdrv.ymin = 0;
    mdrv.ymax = 199;
    mdrv.cx = 320;
    mdrv.dx = 100;
    mdrv.hotx = mdrv.hoty = 0;
    memcpy(mdrv.masks, default_shape, sizeof mdrv.masks);
    mdrv.handler = nullptr;
    return 3;
}

// 01h show cursor: the count rises to visible and no further
void plat_mouse_show(void)
{
    if (mdrv.shown < 0) mdrv.shown++;
}

// 02h hide cursor
void plat_mouse_hide(void) { mdrv.shown--; }

// 03h position and buttons
int plat_mouse_getpos(int *cx, int *dx)
{
    *cx = mdrv.cx;
    *dx = mdrv.dx;
    return mdrv.buttons;
}

// 04h set cursor position, held inside the ranges
void plat_mouse_setpos(int cx, int dx)
{
    mdrv.cx = clampi(cx, mdrv.xmin, mdrv.xmax);
    mdrv.dx = clampi(dx, mdrv.ymin, mdrv.ymax);
    be_warp(mdrv.cx / 2, mdrv.dx);
}

// 07h horizontal range; the cursor moves inside it
void plat_mouse_hrange(int min, int max)
{
    if (min > max) { int t = min; min = max; max = t; }
    mdrv.xmin = clampi(min, 0, 639);
    mdrv.xmax = clampi(max, 0, 639);
    mdrv.cx = clampi(mdrv.cx, mdrv.xmin, mdrv.xmax);
}

// 08h vertical range
void plat_mouse_vrange(int min, int max)
{
    if (min > max) { int t = min; min = max; max = t; }
    mdrv.ymin = clampi(min, 0, 199);
    mdrv.ymax = clampi(max, 0, 199);
    mdrv.dx = clampi(mdrv.dx, mdrv.ymin, mdrv.ymax);
}

// 09h graphics cursor
void plat_mouse_shape(int hotx, int hoty, const uint16_t *masks)
{
    mdrv.hotx = hotx;
    mdrv.hoty = hoty;
    memcpy(mdrv.masks, masks, sizeof mdrv.masks);
}

// 0Ch event handler for every event
void plat_mouse_handler(plat_mouse_handler_fn fn) { mdrv.handler = fn; }

// 0Fh mickey ratio and 13h double-speed threshold: the host pointer is
// absolute, so speed settings have nothing to act on.
void plat_mouse_ratio(int, int) {}
void plat_mouse_threshold(int) {}

// 24h driver information: a PS/2 mouse on IRQ 12
void plat_mouse_info(int *type, int *irq)
{
    *type = 4;
    *irq = 12;
}

void drv_pointer(int sx, int sy)
{
    int cx = clampi(sx * 2, mdrv.xmin, mdrv.xmax), dx = clampi(sy, mdrv.ymin, mdrv.ymax);
    if (cx == mdrv.cx && dx == mdrv.dx) return;
    mdrv.cx = cx;
    mdrv.dx = dx;
    notify(1); // bit 0: cursor moved
}

void drv_buttons(int b)
{
    b &= 0xFFFF;
    if (b == mdrv.buttons) return;
    int mask = 0;
    static const int down[3] = {2, 8, 32}, up[3] = {4, 16, 64};
    for (int i = 0; i < 3; i++) {
        int was = mdrv.buttons >> i & 1, now = b >> i & 1;
        if (now && !was) mask |= down[i];
        if (!now && was) mask |= up[i];
    }
    mdrv.buttons = b;
    notify(mask);
}

int drv_screen_x(void) { return mdrv.cx / 2; }
int drv_screen_y(void) { return mdrv.dx; }
