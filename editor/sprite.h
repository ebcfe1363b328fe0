// sprite.h - the editing state that every module of the editor shares, and
// the editor's procedures that other modules call.
#pragma once

#include "qmx5.h"

#include <cstdint>

//----------------------------------------------------------------------------
// The work buffer and the sprite window
//----------------------------------------------------------------------------
extern unsigned char spr[64][64];       // work buffer, spr[x][y], column after column
extern unsigned char buf[64][64];       // cut buffer, same layout
extern int16_t sx, sy, rx, ry;          // sprite window, 1-based, inclusive
extern int16_t corner;                  // corner a preview drag moves: 1 top-left, 2 bottom-right
extern int32_t mag;                     // cell size of the grid
extern int16_t max, may;                // grid width and height in pixels

//----------------------------------------------------------------------------
// Colours, tools, input
//----------------------------------------------------------------------------
extern uint8_t col, col2, drawc;        // left, right, and the press's colour
extern int16_t excol[7];                // quick colours
extern int16_t tool, toolbank;          // current tool (28 quits); panel half shown
extern int16_t px, py, pbut;            // the latest poll
extern int16_t in_color_box;            // cursor hidden over the palette
extern int16_t macrostate;              // 0 live, 1 recording, 2 replaying

//----------------------------------------------------------------------------
// Bank, blocks, palette
//----------------------------------------------------------------------------
extern int16_t snum, maxsprite;         // current slot, last slot number (2000)
extern block sprites[2001];             // the sprite bank
extern int16_t slide, oldslide;         // slot slider thumb
extern block undo;                      // undo copy of the preview
extern int16_t blx, bly, blw, blh;      // cut area
extern int32_t smag;                    // cell size the cut was made at
extern block background, clipboard;     // main-screen copy / screen save; picture buffer
extern unsigned char palette[768];      // the editor's palette
extern block sprtools[90];              // the icon bank
extern int16_t ans[81], ad[81];         // animation sequence
extern char origpath[128];              // directory at start
extern uint32_t origdisk;               // drive at start
extern int16_t dissolve[513];           // the reveal pattern

//----------------------------------------------------------------------------
// Settings
//----------------------------------------------------------------------------
extern int16_t spraysize, spraydelay;
extern int16_t coloroff;
extern int16_t set_colorlock, set_sound, set_backup;

//----------------------------------------------------------------------------
// Procedures
//----------------------------------------------------------------------------
int sprmain(void);                      // start-up, main loop, shutdown
void readmouse(void);                   // the input poll
void mainloop(void);
