// sprstate.cpp - the editing state every module shares (declared in
// sprite.h), and the reveal pattern.
#include "sprite.h"

unsigned char spr[64][64];
unsigned char buf[64][64];
int16_t sx = 1, sy = 1, rx = 64, ry = 64;
int16_t corner = 2;
int32_t mag = 2;
int16_t max = 128, may = 128;
uint8_t col = 1, col2 = 0, drawc = 1;
int16_t excol[7] = {0, 1, 2, 3, 4, 5, 6};
int16_t tool, toolbank;
int16_t px, py, pbut;
int16_t in_color_box;
int16_t macrostate;
char outint[8];
int16_t snum, maxsprite = 2000;
block sprites[2001];
int16_t slide = 200, oldslide = 200;
int16_t copyfrom, copyend, copyto;
int32_t buffersize = 2048;
block undo;
int16_t blx, bly, blw, blh;
int32_t smag;
block background, clipboard;
unsigned char palette[768];
block sprtools[90];
int16_t ans[81], ad[81];
char origpath[4096];
uint32_t origdisk;
int16_t spraysize = 6, spraydelay;
int16_t coloroff;
int16_t set_colorlock, set_sound = 1, set_backup = 1;
int16_t dissolve[513];

// The reveal: every cell of a 16 x 16 tile once, by anti-diagonal from the
// top-right corner to the bottom-left, top to bottom within a diagonal.
void make_dissolve(void)
{
    int n = 0;
    dissolve[0] = 256;
    for (int d = 0; d <= 30; d++)
        for (int y = 0; y < 16; y++) {
            int x = 15 - (d - y);
            if (x < 0 || x > 15) continue;
            dissolve[1 + 2 * n] = (int16_t)x;
            dissolve[2 + 2 * n] = (int16_t)y;
            n++;
        }
}

