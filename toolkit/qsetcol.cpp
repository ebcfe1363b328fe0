// qsetcol.cpp - the current drawing colour.
#include "qmx5.h"
#include "patch.h"

QMX_PATCH("qsetcol", 1.0f);

uint8_t currentcolor;

void qsetcolor(int colour) { currentcolor = (uint8_t)colour; }
