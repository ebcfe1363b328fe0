// shapes.h - the grid tools that drag or click shapes, and the rubber band
// they share with the cut.
#pragma once

// The cell of a position counted from the grid's top-left pixel, raised to 0.
int gridcell(int p);
// The clip at the grid's cells, or at the window on the preview.
void clipgrid(void);
void clipwindow(void);
// The four sides of a box: top, left, right, bottom.
void boxedges(int ax, int ay, int ex, int ey, int mode);
// Follows the mouse from the anchor cell with the current tool's band
// (a box for tools other than the line and the ellipses) until no button
// is down, or with leftonly until the left button alone is not; the end
// cell lands in *ex, *ey, the band still shown.  confined: the pointer is
// kept on the grid's cells.
void rubberband(int ax, int ay, int *ex, int *ey, int confined, int leftonly);

// Grid handlers: called with the button down, px and py counted from the
// grid's corner, drawc chosen and the window frame erased.
void doline(void);                      // tool 1
void dobox(void);                       // tools 2, 3
void docircle(void);                    // tools 4 to 7
void dopoly(void);                      // tools 8, 9
void filler(void);                      // tool 11
void change(void);                      // tool 12: col2 becomes col inside a box
