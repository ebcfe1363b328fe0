// grab.h - moving images between the picture buffer and the sprites:
// grabbing a box of the picture, stamping, putting back, stretching.
#pragma once

#include <cstdint>

extern int16_t lastgetx, lastgety;      // top-left corner of the last grab

void getspr(void);                      // tool 34: box into the preview; tool 40: into slot snum
void putspr(void);                      // tool 35: stamp the work image (right button: the slot's sprite)
void qputlast(void);                    // tool 41: the work image back where it was grabbed
void resizespr(int mode);               // tools 32, 33: stretch the work image (1) or the picture (2)
void restorerect(int x1, int y1, int x2, int y2); // screen rectangle back from the picture, cut to its edges
