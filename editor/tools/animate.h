// animate.h - the animation sequencer (animate.cpp), button T_ANIMATE, and
// its ANI files, T_LOADANI and T_SAVEANI: positions 1 to 80 of ans (slots)
// and ad (pauses); a slot of -1 ends the sequence.
#pragma once

#include <cstdint>
#include <cstdio>

extern int16_t ans[81], ad[81];         // the sequence; entry 0 is only in the file

void sequencestart(void);               // every slot -1, every pause 0

void anspr(void);                       // the sequencer in the grid area
void showanspr(int k);                  // slot k in the sequencer's view
void anifiles(void);                    // load (tool 42) or save (tool 43) an ANI file
int aniread(FILE *f);                   // pairs into ans/ad from entry 0: entries whose slot was read
int anitext(char *out, int size);       // the 81 lines of an ANI file: its length, -1 when out is too small
