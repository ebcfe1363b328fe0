// mouse.cpp - the mouse layer over the driver (int 33h).  The driver's event
// handler keeps the record `mouse` current; the program only polls it.  In
// mode 13h the driver counts 640 units across, so horizontal positions are
// halved on the way in and doubled on the way out.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

QMX_PATCH("mouse", 1.0f);

mouse_rec mouse;

// The arrow, tip at the top-left pixel: screen mask, then cursor mask.
uint16_t qmxnormalcursor[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x000F, 0x00FF, 0x10FF, 0x787F, 0xF87F, 0xFC7F,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7FC0, 0x7E00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// Called by the driver on every event: three stores and nothing else.
void mouseevent(int, int buttons, int cx, int dx)
{
    mouse.x = (int16_t)((int16_t)cx >> 1);
    mouse.buttons = (uint16_t)(buttons & 0x000F);
    mouse.y = (int16_t)dx;
}

// Marks the end of the handler's code for the lock.
void cbc_end(void) {}

// The record as a reset leaves it: centred, no button held.
static void mouse_centre(void)
{
    mouse.x = (int16_t)(QMX_SYS.xres / 2);
    mouse.y = (int16_t)(QMX_SYS.yres / 2);
    mouse.buttons = 0;
}

int minit(void)
{
    mouse_centre();
    int buttons = plat_mouse_reset();
    if (buttons == 0) return 0;
    if (!lock_region(&mouse, sizeof mouse) || !lock_region((const void *)&mouseevent, 64)) return -1;
    plat_mouse_handler(mouseevent);
    mouseshape(0, 0, qmxnormalcursor);
    return buttons;
}

void mdeinit(void)
{
    mouse_centre();
    plat_mouse_reset();
}

void mon(void) { plat_mouse_show(); }
void moff(void) { plat_mouse_hide(); }

// Waits until no button is held, letting the driver run meanwhile.
void noclick(void)
{
    do plat_mouse_poll();
    while (mouse.buttons);
}

void msetbounds(int x1, int y1, int x2, int y2)
{
    plat_mouse_hrange(2 * x1, 2 * x2);
    plat_mouse_vrange(y1, y2);
}

// Moves the cursor and sets the record at once, not waiting for the handler.
void msetxy(int x, int y)
{
    plat_mouse_setpos(2 * x, y);
    mouse.x = (int16_t)x;
    mouse.y = (int16_t)y;
}

void msetspeed(int xspeed, int yspeed) { plat_mouse_ratio(xspeed, yspeed); }
void msetthreshhold(int speed) { plat_mouse_threshold(speed); }
void mouseshape(int hotx, int hoty, const uint16_t *shape) { plat_mouse_shape(hotx, hoty, shape); }
