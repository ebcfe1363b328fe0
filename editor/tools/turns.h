// turns.h - whole-buffer transforms: the quarter turn, the mirrors and
// erasing.  The transforms build the new image on the preview; the caller
// reads it back (getfromscreen) and draws the frame.
#pragma once

void rotate(void);                      // a quarter turn anticlockwise
void hflip(void);                       // mirrored left to right
void vflip(void);                       // mirrored top to bottom
void erasedata(void);                   // the whole buffer to colour 0
