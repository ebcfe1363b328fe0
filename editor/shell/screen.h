// screen.h - the main screen (screen.cpp): its drawing, the icon bank, the
// tool panel's two banks, the colour boxes and the slider thumb.
#pragma once

void getbuttons(void);                  // the icon bank sprite2.bin into sprtools
void drawmainscreen(void);              // the whole screen into background
void makebuttons(void);                 // grid, panel, icons, colour boxes into background
void drawcol(int which);                // colour box of col (1) or col2 (2)
void drawtoolmark(int colour);          // the rectangle round the current tool's button
void bankswitch(void);                  // the other half of the tool panel, on the display
void putthumb(int x);                   // the slider thumb at x
void backtomain(void);                  // after a dialog: the covered screen back, grid and slot strip drawn again
