// qsetmode.cpp - video modes through the video BIOS.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

QMX_PATCH("qsetmode", 1.0f);

// Mode 13h with the display as the destination.  The clip is left alone,
// except that a clip reaching past the display (left by a larger block) is
// cut at its last column and row, so that nothing is drawn outside it.
void vga256(void)
{
    plat_setmode(0x13);
    abuf = plat_vram();
    QMX_SYS.xres = 320;
    QMX_SYS.yres = 200;
    QMX_SYS.videomode = 0x13;
    QMX_SYS.displayx = 320;
    QMX_SYS.displayy = 200;
    if (bx > 319) bx = 319;
    if (by > 199) by = 199;
}

void qsetmode(int mode)
{
    plat_setmode(mode);
    QMX_SYS.videomode = (int16_t)mode;
}

int qgetmode(void) { return plat_getmode(); }

// Display combination code 8 is a VGA with analogue colour display, 0x0C an
// MCGA with one.
int vgadetected(void)
{
    int code = plat_display_code();
    return code == 8 || code == 0x0C;
}
