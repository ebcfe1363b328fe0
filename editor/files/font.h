// font.h - slots 0 to 127 of the bank as a QFN font (font.cpp), the
// command of button T_FONT.
#pragma once

#include <cstddef>

void spritefont(void);                  // the command: question, file selector, conversion
int create_font(const char *filename);  // 1 written; 0 not (errno says why: EFBIG when too large)
size_t fontsize(void);                  // bytes of the font the bank would give
