// spray.h - the spray tool and its options.
#pragma once

#include <cstdint>

extern int16_t spraysize;               // side of the square spots land in, 2..64 (6 at start)
extern int16_t spraydelay;              // pause after a spot, half-milliseconds, 0..64

void spray(void);                       // tool 10 in the grid (the frame stays)
void setspray(void);                    // the options dialog: size 2..64, delay 0..64
