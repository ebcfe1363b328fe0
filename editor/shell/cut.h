// cut.h - the cut buffer: a rectangle of cells cut from the window and
// pasted back transparently, at the cell size of the cut or a smaller one.
#pragma once

void drawcut(int x1, int y1, int x2, int y2, int mode); // render into background (mode 1: copy from spr first)
void cut(void);                         // tool 14
void paste(void);                       // tool 15
