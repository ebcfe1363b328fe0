// state.cpp - the editing state every module shares (declared in
// sprite.h), and the one place that gives it its start values.
#include "sprite.h"
#include "tools/animate.h"

#include <cstring>

unsigned char spr[64][64];
int16_t sx, sy, rx, ry;
int16_t corner;
int32_t mag;
int16_t max, may;
uint8_t col, col2, drawc;
int16_t excol[7];
int16_t tool, toolbank;
int16_t px, py, pbut;
int16_t in_color_box;
int16_t snum, maxsprite;
block sprites[LASTSLOT + 1];
int16_t slide, oldslide;
block background, clipboard;
unsigned char palette[768];
block sprtools[90];
char origpath[4096];
uint32_t origdisk;
int16_t coloroff;
int16_t set_colorlock, set_sound, set_backup;

void startstate(void)
{
    memset(spr, 0, sizeof spr);
    sx = sy = 1;
    rx = ry = 64;
    corner = 2;
    mag = 2;
    max = may = 128;
    col = 1;
    col2 = 0;
    drawc = 1;
    for (int i = 0; i < 7; i++) excol[i] = (int16_t)i;
    tool = toolbank = 0;
    in_color_box = 0;
    qfreesprites(sprites, 0, LASTSLOT);
    snum = 0;
    maxsprite = LASTSLOT;
    slide = oldslide = 200;
    sequencestart();
}
