// start.h - start-up and shutdown (start.cpp).
#pragma once

#include <cstdint>

extern int16_t dissolve[513];           // the reveal pattern: a count, then (x, y) cells of a 16 x 16 tile

int sprmain(void);                      // start-up, main loop, shutdown: the program's status
void startup_detect(void);              // text-mode checks, report, first run
void changepalette256(void);            // default.pal into palette and the DAC
void make_dissolve(void);               // fills the reveal pattern
