// cut.h - the cut buffer: a rectangle of cells cut from the window and
// pasted back transparently, at the cell size of the cut or a smaller one.
#pragma once

#include <cstdint>

// The clipboard: buf[x][y] for x 0..blw, y 0..blh holds the cells cut, from
// window cell (blx, bly), at cell size smag (0: nothing cut yet).
extern unsigned char buf[64][64];
extern int16_t blx, bly, blw, blh;
extern int32_t smag;

void drawcut(int x1, int y1, int x2, int y2, int mode); // render into background (mode 1: copy from spr first)
void cut(void);                         // tool 14
void paste(void);                       // tool 15
