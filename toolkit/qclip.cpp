// qclip.cpp - the clipping rectangle.
#include "qmx5.h"
#include "patch.h"

QMX_PATCH("qclip", 1.0f);

int16_t tx = 0, ty = 0, bx = 319, by = 199;

// Raises negative top-left values to 0 and lowers the bottom-right ones to
// the destination's last column and row; the corners are not reordered.
void qclip(int x1, int y1, int x2, int y2)
{
    tx = (int16_t)(x1 < 0 ? 0 : x1);
    ty = (int16_t)(y1 < 0 ? 0 : y1);
    bx = (int16_t)(x2 >= QMX_SYS.xres ? QMX_SYS.xres - 1 : x2);
    by = (int16_t)(y2 >= QMX_SYS.yres ? QMX_SYS.yres - 1 : y2);
}
