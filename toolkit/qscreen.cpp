// qscreen.cpp - the current destination: the display or an off-screen block.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"
#include "platform.h"

QMX_PATCH("qscreen", 1.0f);

qmx_sys QMX_SYS;
unsigned char *abuf;

// A block becomes the destination, or the display for null; either way the
// clip becomes the whole destination.
void qsetscreen(block b)
{
    if (b) {
        QMX_SYS.xres = (int16_t)blockw(b);
        QMX_SYS.yres = (int16_t)blockh(b);
        abuf = b + 4;
    } else {
        QMX_SYS.xres = QMX_SYS.displayx;
        QMX_SYS.yres = QMX_SYS.displayy;
        abuf = plat_vram();
    }
    tx = 0;
    ty = 0;
    bx = (int16_t)(QMX_SYS.xres - 1);
    by = (int16_t)(QMX_SYS.yres - 1);
}

void qnormscreen(void) { qsetscreen(nullptr); }
