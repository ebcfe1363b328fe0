// cursor.h - the mouse cursor designer (cursor.cpp), button T_CURSOR: the
// current slot's 16 x 16 sprite draws the cursor, the next slot's gives
// its outline.
#pragma once

#include <cstdint>

void mouseshapemenu(void);              // the designer
int makecursor(uint16_t words[32]);     // the shape from slots snum and snum + 1: 1, or 0 when they do not fit
int cursortext(const uint16_t words[32], char *out, int size); // the source file: its length, -1 when out is too small
