// rotation.h - free rotation of the work image by whole degrees, into the
// current slot or into a series of frames over a range of slots.
#pragma once

#include "qmx5.h"

#include <cstdint>

extern int32_t rcos[360], rsin[360];    // 1024 x cos and sin of each degree, truncated
extern int16_t scmade;                  // 1 once the tables are built
extern polypoint rpt[4], rpt2[4];       // the unturned square; its turned corners
extern int32_t startrot, endrot;        // slots of the series, 0..2000

void makesin_cos_tables(void);
void rotatepoly(int cx, int cy, int angle); // rpt about (cx, cy) into rpt2, clockwise on the screen
void rotatefreehand(void);              // button 31
