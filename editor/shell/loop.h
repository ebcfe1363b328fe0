// loop.h - the input poll and the main loop (loop.cpp).
#pragma once

void readmouse(void);                   // the input poll: px, py, pbut
void clampmouse(int x1, int y1, int x2, int y2); // px, py into a confinement rectangle
void mainloop(void);                    // runs until tool is T_QUIT, then empties the bank
