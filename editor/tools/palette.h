// palette.h - the palette editor, the colour chooser, blends and copies of
// palette entries, the question after loading a picture with its own
// palette, the remap of the whole bank to a palette file, and the pick tool.
#pragma once

#include <cstdint>

extern unsigned char palr[768];         // palette of the picture last loaded
extern int16_t val[4];                  // red, green, blue (entries 1 to 3) of the colour edited

void editcol(void);                     // the palette editor over the grid, starting on drawc
int16_t choosecolor(int x, int y);      // x > 0: from the palette strip, its number at (x, y);
                                        // x < 0: any screen pixel, shown in quick colour -x-1;
                                        // the colour for a left-button end, else -1
void blendcol(int from, int to);        // entries strictly between the two, in even steps
void copycol(int from, int to);         // entry to = entry from
void askremap(void);                    // "Use Palette" / "Remap PIC" after a picture load
void remap_sprites(void);               // tool 39: every sprite to a palette file's colours
void which(void);                       // tool 13: the colour of the cell pressed
void quickpick(int i);                  // right button on quick colour i: pick from the screen
void interfacecolours(int white);       // 253..255 greys (and 1 white) into palette unless locked
