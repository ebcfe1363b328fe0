// spray.h - the spray tool and its options.
#pragma once

void spray(void);                       // tool 10 in the grid (the frame stays)
void setspray(void);                    // the options dialog: size 2..64, delay 0..64
