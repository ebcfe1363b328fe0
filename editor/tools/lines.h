// lines.h - the magnified drawing primitives.  Cells count from the
// window's first column and row; mode: 0 restore the cell from spr, 1 show
// it in drawc, 3 paint and store drawc.
#pragma once

void bhline(int x1, int x2, int y, int mode);             // run of cells on row y
void bline(int x1, int y1, int x2, int y2, int mode);     // both ends included
void bellipse(int cx, int cy, int xr, int yr, int mode);  // outline
void bfill_ellipse(int cx, int cy, int xr, int yr, int mode); // filled with runs
