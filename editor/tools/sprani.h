// sprani.h - the animation sequencer (tool 44) and its ANI files (tools 42
// and 43): the sequence is ans (slots) and ad (pauses) of sprite.h,
// positions 1 to 80; a slot of -1 ends it.
#pragma once

#include <cstdio>

void anspr(void);                       // the sequencer in the grid area
void showanspr(int k);                  // slot k in the sequencer's view
void anifiles(void);                    // load (tool 42) or save (tool 43) an ANI file
int aniread(FILE *f);                   // pairs into ans/ad from entry 0: entries whose slot was read
int anitext(char *out, int size);       // the 81 lines of an ANI file: its length, -1 when out is too small
