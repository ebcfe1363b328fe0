// text.h - the text tool: text typed onto the picture buffer in the
// built-in font or a loaded QFN font.
#pragma once

#include "qmx5.h"

extern qmxfont textfont;                // the typing font; null for the built-in one

void textoptions(void);                 // tool 21: the text menu, until Exit
void redraws(void);                     // the menu over the screen saved in background
void typein(void);                      // types at (px, py) until Escape
