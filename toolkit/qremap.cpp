// qremap.cpp - remapping pixels to the nearest colours of another palette.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>

QMX_PATCH("qremap", 1.0f);

// Every pixel of image (null: the whole current destination, whatever the
// clip) becomes the entry of targetpalette nearest its colour in
// sourcepalette: the smallest sum of the absolute component differences,
// the lowest index on a tie.
void qremap(const unsigned char *sourcepalette, block image, const unsigned char *targetpalette)
{
    unsigned char map[256];
    for (int i = 0; i < 256; i++) {
        const unsigned char *s = sourcepalette + 3 * i;
        int best = 0, bestd = 1 << 30;
        for (int j = 0; j < 256 && bestd; j++) {
            const unsigned char *t = targetpalette + 3 * j;
            int d = abs(s[0] - t[0]) + abs(s[1] - t[1]) + abs(s[2] - t[2]);
            if (d < bestd) {
                bestd = d;
                best = j;
            }
        }
        map[i] = (unsigned char)best;
    }
    unsigned char *p;
    size_t n;
    if (image) {
        p = image + 4;
        n = blockw(image) > 0 && blockh(image) > 0 ? (size_t)blockw(image) * (size_t)blockh(image) : 0;
    } else {
        p = abuf;
        n = p && QMX_SYS.xres > 0 && QMX_SYS.yres > 0 ? (size_t)QMX_SYS.xres * (size_t)QMX_SYS.yres : 0;
    }
    for (size_t i = 0; i < n; i++) p[i] = map[p[i]];
}
