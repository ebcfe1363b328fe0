// view.h - the editing view (view.cpp): the magnified grid, the preview with
// the window frame, the pen and scrolling.
#pragma once

void drawsprite(void);                  // recompute mag, max, may; redraw the grid
void drawcross(void);                   // window frame on the preview
void erasecross(void);                  // repaint the frame lines from spr
void sizelabels(void);                  // the window's width and height beside the grid
void plotbig(int x, int y, int mode);   // one window cell: 0 restore, 1 show, 3 paint and store
void getfromscreen(void);               // the preview into spr
void highlight_color(void);             // flicker round the swatch under the cursor
void scrolls(int direction);            // whole buffer by one cell: 1 up 2 down 3 left 4 right
void pen(void);                         // tool T_PEN in the grid
