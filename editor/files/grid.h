// grid.h - the grid grab: a regular grid of cells cut out of the picture
// into consecutive slots.
#pragma once

#include <cstdint>

extern int32_t gridvars[8];             // width, height, columns, rows, spacings, offsets
extern const char *numbers;             // what the value fields accept

void sprgrid(void);                     // tool 38: the dialog, until Exit
void gridmenu(void);                    // draws the dialog
void performgrid(int type);             // 1 outlines every cell, 2 grabs them from slot snum on
