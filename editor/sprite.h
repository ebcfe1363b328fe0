// sprite.h - the editing state every module of the editor shares, the ids
// of the tool panel's buttons and the bank's last slot.  What a module
// offers the others is declared in its own header; state that only one
// module uses is kept in that module.
#pragma once

#include "qmx5.h"

#include <cstdint>

//----------------------------------------------------------------------------
// The bank's size and the panel's buttons
//----------------------------------------------------------------------------
enum { LASTSLOT = 2000 };               // slots 0 to LASTSLOT

// The buttons of the tool panel: the one in column c (0 to 5), row r (0 to
// 4) of bank b is 6r + c + 30b.  Ids 0 to 15 are drawing tools, used by
// presses in the grid; the others are commands, run when pressed.
enum {
    T_PEN = 0,                          // bank 0
    T_LINE = 1,
    T_BOX = 2,
    T_FBOX = 3,                         // filled box
    T_CIRCLE = 4,
    T_FCIRCLE = 5,
    T_ELLIPSE = 6,
    T_FELLIPSE = 7,
    T_POLY = 8,                         // polygon
    T_FPOLY = 9,
    T_SPRAY = 10,
    T_FILL = 11,
    T_REPLACE = 12,                     // colour replace
    T_PICK = 13,                        // pick a colour from the sprite
    T_CUT = 14,
    T_PASTE = 15,
    T_HFLIP = 16,                       // mirror left-right
    T_VFLIP = 17,                       // mirror top-bottom
    T_ERASE = 18,
    T_DELSLOT = 19,
    T_INSSLOT = 20,
    T_TEXT = 21,
    T_PICTURE = 22,                     // picture load and save
    T_DELALL = 23,                      // delete all sprites
    T_CLEARPIC = 24,                    // clear the picture
    T_UNDO = 25,
    T_LOADBANK = 26,
    T_SAVEBANK = 27,
    T_QUIT = 28,                        // left in tool, ends the main loop
    T_NEXTBANK = 29,                    // shows bank 1
    T_ROTATE = 30,                      // bank 1: a quarter turn
    T_FREEROT = 31,                     // free rotation
    T_STRETCH = 32,                     // stretch the work image
    T_STRETCHPIC = 33,                  // stretch the picture
    T_GRAB = 34,                        // grab from the picture into the work buffer
    T_STAMP = 35,                       // stamp onto the picture
    T_COPYSPR = 36,                     // copy sprites
    T_CURSOR = 37,                      // mouse cursor designer
    T_GRIDGRAB = 38,
    T_REMAP = 39,
    T_GRABSLOT = 40,                    // grab into the current slot
    T_PUTBACK = 41,                     // put back where grabbed
    T_LOADANI = 42,
    T_SAVEANI = 43,
    T_ANIMATE = 44,
    T_SHRINK = 45,
    T_TRIM = 46,
    T_TRIMALL = 47,
    T_RECORD = 48,                      // macros: record, stop, replay, load, save
    T_STOPMACRO = 49,
    T_REPLAY = 50,
    T_LOADMACRO = 51,
    T_SAVEMACRO = 52,
    T_FONT = 53,                        // sprites to font
    T_NONE = 54,                        // no command
    T_TITLE = 55,
    T_SETUP = 56,
    T_SHELL = 57,                       // DOS shell
    T_MEMORY = 58,                      // free memory
    T_PREVBANK = 59,                    // shows bank 0
    T_COUNT = 60
};

//----------------------------------------------------------------------------
// The work buffer and the sprite window
//----------------------------------------------------------------------------
extern unsigned char spr[64][64];       // work buffer, spr[x][y], column after column
extern int16_t sx, sy, rx, ry;          // sprite window, 1-based, inclusive
extern int16_t corner;                  // corner a preview drag moves: 1 top-left, 2 bottom-right
extern int32_t mag;                     // cell size of the grid
extern int16_t max, may;                // grid width and height in pixels

//----------------------------------------------------------------------------
// Colours, tools, input
//----------------------------------------------------------------------------
extern uint8_t col, col2, drawc;        // left, right, and the press's colour
extern int16_t excol[7];                // quick colours
extern int16_t tool, toolbank;          // current tool (T_QUIT ends the loop); panel half shown
extern int16_t px, py, pbut;            // the latest poll
extern int16_t in_color_box;            // cursor hidden over the palette

//----------------------------------------------------------------------------
// Bank, screens, palette, icons
//----------------------------------------------------------------------------
extern int16_t snum, maxsprite;         // current slot, last slot number (LASTSLOT)
extern block sprites[LASTSLOT + 1];     // the sprite bank
extern int16_t slide, oldslide;         // x of the slot slider's thumb: 200 + snum / 20
extern block background, clipboard;     // main-screen copy and screen save; picture buffer
extern unsigned char palette[768];      // the editor's palette
extern block sprtools[90];              // the icon bank

//----------------------------------------------------------------------------
// The editor's home and settings
//----------------------------------------------------------------------------
extern char origpath[4096];             // directory at start, a whole host path: the editor's own files
extern uint32_t origdisk;               // drive at start
extern int16_t coloroff;                // colour lock in force
extern int16_t set_colorlock, set_sound, set_backup; // the settings of razozav.cfg

// The editing state as a fresh start has it: empty bank, all-zero buffer,
// whole window, pen, colours 1 and 0.  The settings are razozav.cfg's
// (default_config, load_config).  state.cpp
void startstate(void);
