// sprdraw.h - the magnified drawing primitives and the grid tools that use
// them: lines, boxes, circles and ellipses as rubber bands, polygons, fill,
// colour replace and the spray with its options.
#pragma once

// Cells count from the window's first column and row; cells outside the
// window are computed and left out by plotbig.  mode: 0 restore from spr,
// 1 show in drawc, 3 paint and store drawc.
void bhline(int x1, int x2, int y, int mode);             // run of cells on row y
void bline(int x1, int y1, int x2, int y2, int mode);     // both ends included
void bellipse(int xc, int yc, int xr, int yr, int mode);  // outline
void bfill_ellipse(int xc, int yc, int xr, int yr, int mode); // filled with runs

// The cell of a position counted from the grid's top-left pixel, raised to 0.
int gridcell(int p);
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
void spray(void);                       // tool 10 (the frame stays)
void setspray(void);                    // the spray options dialog
