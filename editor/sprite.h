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
extern char outint[8];                  // text of the number fields

//----------------------------------------------------------------------------
// Bank, blocks, palette
//----------------------------------------------------------------------------
extern int16_t snum, maxsprite;         // current slot, last slot number (2000)
extern block sprites[2001];             // the sprite bank
extern int16_t slide, oldslide;         // slot slider thumb
extern int16_t copyfrom, copyend, copyto; // ranges of the copy dialog
extern int32_t buffersize;              // chunk of copyfile
extern block undo;                      // undo copy of the preview
extern int16_t blx, bly, blw, blh;      // cut area
extern int32_t smag;                    // cell size the cut was made at
extern block background, clipboard;     // main-screen copy / screen save; picture buffer
extern unsigned char palette[768];      // the editor's palette
extern block sprtools[90];              // the icon bank
extern int16_t ans[81], ad[81];         // animation sequence
extern char origpath[4096];             // directory at start, a whole host path
extern uint32_t origdisk;               // drive at start
extern int16_t dissolve[513];           // the reveal pattern

//----------------------------------------------------------------------------
// Settings
//----------------------------------------------------------------------------
extern int16_t spraysize, spraydelay;
extern int16_t coloroff;
extern int16_t set_colorlock, set_sound, set_backup;

//----------------------------------------------------------------------------
// Start-up and shutdown (sprmain)
//----------------------------------------------------------------------------
int sprmain(void);                      // start-up, main loop, shutdown
void startup_detect(void);              // text-mode checks, report, first run
void changepalette256(void);            // default.pal into palette and the DAC
void make_dissolve(void);               // fills the reveal pattern

//----------------------------------------------------------------------------
// Grid, preview, pen, main loop (sprview)
//----------------------------------------------------------------------------
void readmouse(void);                   // the input poll
void mainloop(void);                    // runs until tool is 28
void drawsprite(void);                  // recompute mag, redraw the grid
void drawcross(void);                   // window frame on the preview
void erasecross(void);                  // repaint the frame lines from spr
void sizelabels(void);                  // Width and Height values beside the grid
void plotbig(int x, int y, int mode);   // one window cell: 0 restore, 1 show, 3 paint
void getfromscreen(void);               // preview into spr
void highlight_color(void);             // flicker round the swatch under the cursor
void scrolls(int direction);            // whole buffer by one cell: 1 up 2 down 3 left 4 right
void pen(void);                         // tool 0 in the grid
void clampmouse(int x1, int y1, int x2, int y2); // px, py into a confinement rectangle

//----------------------------------------------------------------------------
// Main screen (sprscreen)
//----------------------------------------------------------------------------
void getbuttons(void);                  // icon bank sprite2.bin
void drawmainscreen(void);              // the whole screen into background
void makebuttons(void);                 // grid, panel, icons, colour boxes
void drawcol(int which);                // colour box of col (1) or col2
void drawtoolmark(int colour);          // rectangle round the current tool's button
void bankswitch(void);                  // the other half of the tool panel
void putthumb(int x);                   // slider thumb at x

//----------------------------------------------------------------------------
// Dispatcher and tool panel (sprdisp, sprpanel)
//----------------------------------------------------------------------------
void checkmouse(void);                  // one press, carried out to its end
void toolpanel(void);                   // a press on the tool panel
void pressbutton(int id);               // runs tool button id as if pressed
void toolarge(void);                    // "Sprite is larger than 64x64!"

//----------------------------------------------------------------------------
// Slots and banks (sprslots)
//----------------------------------------------------------------------------
void newsprite(void);                   // slot strip and slot number
void sliderupdate(void);                // thumb after snum changed
void nextslot(void);
void prevslot(void);
void slider(void);
void slotfield(void);
void getslot(void);                     // Get: slot to work buffer
void putslot(void);                     // Put: work buffer to slot
void insert(void);
void delete_slot(void);
void deleteall(void);
void copysprites(void);
void loadbank(void);
void savebank(void);
int savesprites(const unsigned char *pal, const char *filename); // 0, or -1 with errno set
int16_t copyfile(const char *source, const char *destination);  // 0, or -1 with errno set
int backupname(const char *filename, char *out, int size); // extension SPB; -1 when out is too small

//----------------------------------------------------------------------------
// Widgets (sprutil)
//----------------------------------------------------------------------------
int16_t hitbutton(int x1, int y1, int x2, int y2);
void varrow(int x1, int y1, int x2, int y2, int direction, int size);
int16_t yesno(const char *message);
void messagebox(const char *message);
void restoremouseshape(void);
void qsound(int frequency);
void beep(int frequency, int ms);       // qsound for ms milliseconds
void coverscreen(void);                 // display into background
void uncoverscreen(void);               // background back onto the display

//----------------------------------------------------------------------------
// Setup, configuration, title (sprsetup)
//----------------------------------------------------------------------------
int16_t find_config(void);
void load_config(void);
void save_config(void);
void draw_setup(void);
void check_config(void);
void do_setup(void);
void registerscreen(void);
