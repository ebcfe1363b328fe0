// qmx5.cpp - the palette registers of the VGA DAC, and the toolkit's way of
// ending the program on an error nobody can recover from.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"
#include "platform.h"

#include <cstdarg>
#include <cstdio>

QMX_PATCH("qmx5", 1.0f);

// Loads entries start..end into the DAC (no wait for the retrace).
void qsetpalette(int start, int end, const unsigned char *palette)
{
    for (int i = start; i <= end && i < 256; i++)
        if (i >= 0) plat_dac_write(i, palette + i * 3);
}

void qreadpalette(int start, int end, unsigned char *palette)
{
    for (int i = start; i <= end && i < 256; i++)
        if (i >= 0) plat_dac_read(i, palette + i * 3);
}

// One entry of a palette array; components above 63 are stored as 63.
void qsetrgb(int index, int red, int green, int blue, unsigned char *palette)
{
    if (index < 0 || index > 255) return;
    palette[index * 3] = (unsigned char)(red > 63 ? 63 : red);
    palette[index * 3 + 1] = (unsigned char)(green > 63 ? 63 : green);
    palette[index * 3 + 2] = (unsigned char)(blue > 63 ? 63 : blue);
}

void qfatal(int textmode, int status, const char *fmt, ...)
{
    if (textmode) qsetmode(3);
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    plat_print("%s", buf);
    plat_exit(status);
}
