// qmx5.h - the QMX toolkit: off-screen blocks, drawing, palettes and fades,
// bitmap fonts, the mouse layer, the file selector, the data library and the
// picture and sprite-bank files.  One header for the whole library; every
// function is declared once, one line each, grouped by module.
#pragma once

#include <cstdint>
#include <cstdio>

//----------------------------------------------------------------------------
// Types
//----------------------------------------------------------------------------

// A block is one heap allocation: width (16-bit LE), height (16-bit LE),
// width x height palette indices row by row, and one spare byte.
typedef unsigned char *block;

// A loaded QFN font: the file's bytes as read.  Null selects the 8 x 8 font.
typedef unsigned char *qmxfont;

struct qmx_sys {          // the toolkit's system record
    int16_t xres;         // width of the current destination
    int16_t yres;         // height of the current destination
    int16_t videomode;    // mode last set with qsetmode or vga256
    int16_t displayx;     // width of the visible display
    int16_t displayy;     // height of the visible display
};

struct patch_struct {     // version marker held by every module
    char patch_id[8];     // "QMXPATCH", no terminator
    char fname[12];       // module name, lower case, zero-padded
    float version;
};

struct mouse_rec {        // the mouse as the event handler last saw it
    uint16_t buttons;     // bit 0 left, bit 1 right, bit 2 middle
    int16_t x;            // screen column
    int16_t y;            // screen row
};

struct polypoint {        // one polygon vertex
    int16_t x, y;         // destination pixel
    int16_t sx, sy;       // texture pixel (textured polygons only)
};

struct scanpoly {         // a scan-converted polygon, one entry per scan line
    int16_t **xlists;     // crossing columns of the line, or null
    uint16_t *xbytes;     // size of that list in bytes
};

//----------------------------------------------------------------------------
// Drawing state (qscreen, qsetcol, qclip)
//----------------------------------------------------------------------------
extern qmx_sys QMX_SYS;
extern unsigned char *abuf;             // first pixel of the current destination
extern int16_t tx, ty, bx, by;          // clipping rectangle, inclusive
extern uint8_t currentcolor;            // colour of pixels, lines, bars, rectangles

//----------------------------------------------------------------------------
// Video mode (qsetmode)
//----------------------------------------------------------------------------
void vga256(void);                      // mode 13h, display as destination
void qsetmode(int mode);                // any BIOS mode (3 = text)
int qgetmode(void);                     // current BIOS mode
int vgadetected(void);                  // 1 when a VGA/MCGA colour display is present

//----------------------------------------------------------------------------
// Destination and clipping (qscreen, qclip, qsetcol)
//----------------------------------------------------------------------------
void qsetscreen(block b);               // a block, or null for the display; resets the clip
void qnormscreen(void);                 // the display; resets the clip
void qclip(int x1, int y1, int x2, int y2); // set the clipping rectangle (no reordering)
void qsetcolor(int colour);             // set currentcolor

//----------------------------------------------------------------------------
// Blocks (qnpblock, qmiscb, qputblok)
//----------------------------------------------------------------------------
block qnewblock(int x1, int y1, int x2, int y2); // grab a rectangle of the destination
block qallocblock(int width, int height);        // new all-zero block
void qfreeblock(block b);                        // free a block (null is fine)
int qgetblockwidth(block b);                     // stored width
int qgetblockheight(block b);                    // stored height
void qputblock(int x, int y, block b, int mode); // put, clipped; mode != 0 skips colour 0
void qcopyscreen(int x1, int y1, int x2, int y2, block source, int destx, int desty, block dest); // rectangle copy, null = display
void putxray(unsigned char *dest, const unsigned char *src, int n); // row copy skipping zeros

//----------------------------------------------------------------------------
// Pixels, shapes and the raised button (qpixel, qline, qbox, qxor)
//----------------------------------------------------------------------------
void qputpixel(int x, int y);           // clipped pixel in currentcolor
void qfastputpixel(int x, int y);       // unchecked pixel
int qgetpixel(int x, int y);            // unchecked read
void qline(int x1, int y1, int x2, int y2); // clipped line, both ends included
void qhline(int x1, int x2, int y);     // horizontal run clipped to tx..bx only
void qrectangle(int x1, int y1, int x2, int y2); // outline as four lines
void qbar(int x1, int y1, int x2, int y2);       // filled rectangle, clipped
void qxorbox(int x1, int y1, int x2, int y2, int colour); // XOR a clipped rectangle
void qcls(int colour);                  // fill the whole destination
void qbutt(int x1, int y1, int x2, int y2);      // raised button, corners in any order; keeps currentcolor

//----------------------------------------------------------------------------
// Palette registers (qmx5)
//----------------------------------------------------------------------------
void qsetpalette(int start, int end, const unsigned char *palette); // array -> DAC
void qreadpalette(int start, int end, unsigned char *palette);      // DAC -> array
void qsetrgb(int index, int red, int green, int blue, unsigned char *palette); // array only, capped at 63

//----------------------------------------------------------------------------
// System (qretrace, memory, lockmem)
//----------------------------------------------------------------------------
void qretrace(void);                    // wait for the start of the next retrace
unsigned long getmemfree(void);         // largest free block, bytes
int lock_region(const void *address, unsigned long length); // 1 when locked

//----------------------------------------------------------------------------
// Region fill and polygons (fill, qinitply, qscpoly, qtpoly)
//----------------------------------------------------------------------------
extern int16_t *pstartx, *pendx, *pinten1, *pinten2, *polyx2, *polyy2, *pinit_array;
extern int polygon_buffer_size;
extern block qmxtexture;
void qregionfill(int x, int y);         // 4-connected seed fill in currentcolor
void qinitpoly(int size);               // polygon work buffers for size scan lines
void qdeinitpoly(void);                 // free them
void qscan_convertpoly(const polypoint *points, int n, scanpoly *poly); // scan-convert
void qdraw_scanpoly(int xoffset, int yoffset, scanpoly *poly, void (*hline)(int, int, int)); // draw spans
void qfree_scanpoly(scanpoly *poly);    // free the lists
void qtexturedpoly(const polypoint *points, int n, int xoffset, int yoffset, block texture, int mode); // textured polygon
void qtextline(int x1, int x2, int row, int sx1, int sy1, int sx2, int sy2, int mode); // one textured span
void qtpolyline(int x1, int y1, int sx1, int sy1, int x2, int y2, int sx2, int sy2);   // record a textured edge

//----------------------------------------------------------------------------
// Resize and remap (qresize, qremap)
//----------------------------------------------------------------------------
void qresize(int x1, int y1, int x2, int y2, block image, int mode); // scaled put, 16.16 steps
void qresize_column(int x, int y1, int y2, block image, int column, int mode); // one scaled column
void qremap(const unsigned char *sourcepalette, block image, const unsigned char *targetpalette); // nearest-colour remap, null = destination

//----------------------------------------------------------------------------
// Palette files, fades and dissolve (qpal, qfadecol, qdissolv)
//----------------------------------------------------------------------------
void qloadpalette(const char *filename, unsigned char *palette); // 768-byte file (or library member)
int qsavepalette(const char *filename, const unsigned char *palette); // 0, or 1 when it cannot be written
void qfade_out(int start, int end, int speed, const unsigned char *palette);
void qfade_in(int start, int end, int speed, unsigned char *palette);
void qfade_between(int start, int end, int speed, unsigned char *from, const unsigned char *to);
void qfade_out_once(int start, int end, unsigned char *palette);
void qfade_in_once(int start, int end, const unsigned char *target, unsigned char *current);
void qfade_between_once(int start, int end, unsigned char *current, const unsigned char *target);
void qdissolve(block source, const int16_t *pattern, int speed); // tile-position copy

//----------------------------------------------------------------------------
// Text output and fonts (qtext, qtextwh, qmxprn, qloadfon)
//----------------------------------------------------------------------------
extern int16_t fore, back, trans, grid, xc, yc, cstart, cend, curspeed;
qmxfont qloadfont(const char *filename);  // whole QFN file, or null
void qfreefont(qmxfont font);
void qtextcolor(int colour);
void qtextbackground(int colour);
void qtexttransparent(int mode);        // 0 fore only, 1 back only, else both
void qtextgrid(int on);
void qsetcursor(int start, int end);
int qoutchar(int code, int x, int y, qmxfont font);          // returns the width
int qouttextxy(int x, int y, qmxfont font, const char *string); // returns characters drawn
int qmxprintf(int x, int y, qmxfont font, const char *format, ...);
int qgettextwidth(const char *string, qmxfont font);
int qgettextheight(const char *string, qmxfont font);
void qflashcursor(void);                // one flash at (xc, yc)

//----------------------------------------------------------------------------
// Line editor (qstring)
//----------------------------------------------------------------------------
void qstring(int x, int y, char *buffer, const char *allowed, int maxlength);

//----------------------------------------------------------------------------
// Mouse (mouse)
//----------------------------------------------------------------------------
extern mouse_rec mouse;
extern uint16_t qmxnormalcursor[32];
int minit(void);                        // buttons, 0 without a driver, -1 when locking fails
void mdeinit(void);
void mon(void);
void moff(void);
void noclick(void);                     // wait until no button is held
void msetbounds(int x1, int y1, int x2, int y2);
void msetxy(int x, int y);
void msetspeed(int xspeed, int yspeed);
void msetthreshhold(int speed);
void mouseshape(int hotx, int hoty, const uint16_t *shape);
void mouseevent(int mask, int buttons, int cx, int dx); // the driver's call-back
void cbc_end(void);

//----------------------------------------------------------------------------
// File selector (qfile)
//----------------------------------------------------------------------------
extern qmxfont filefont;
char *qfilesel(const char *extension, const char *title, int x, int y, block background);
int qeditstring(int x, int y, int colour, qmxfont font, int maxlength, char *buffer);

//----------------------------------------------------------------------------
// Sprite bank files (loadspr)
//----------------------------------------------------------------------------
int qloadsprites(unsigned char *palette, const char *filename, block *sprites, int start, int end);
int qsavesprites(const unsigned char *palette, const char *filename, block *sprites, int start, int end);
int qwritesprites(FILE *f, const unsigned char *palette, block *sprites, int start, int end, int emptylast); // onto an open file: 0, or -1 (errno)
int qchecksprites(const char *filename); // 1 a sprite bank, 0 another file, -1 cannot be opened (errno)
void qfreesprites(block *sprites, int start, int end);

//----------------------------------------------------------------------------
// Data library (libr)
//----------------------------------------------------------------------------
extern char *qmxlibrary;                // library file name, null when none is set
void setlib(const char *name);
void setpassword(const char *text);
int passwordexists(const char *text);
int checkpassword(const char *text);
void readheader(void);
void findfile(char *name);
unsigned char *lib2buf(const char *name);
void closelibr(void);
int build_fast_lookup(void);

//----------------------------------------------------------------------------
// Pictures (qblock, qpak, qpcx, qcel, qbmp, qiff)
//----------------------------------------------------------------------------
int qsaveblock(const char *filename, block b);
block qloadblock(const char *filename);
int qsavepak(const char *filename, block b);
block qloadpak(const char *filename);
block qloadpcx(const char *filename, unsigned char *palette);
int qsavepcx(const char *filename, block b, const unsigned char *palette);
block qloadcel(const char *filename, unsigned char *palette);
int qsavecel(const char *filename, block b, const unsigned char *palette);
block qloadbmp(const char *filename, unsigned char *palette);
int qsavebmp(const char *filename, block b, const unsigned char *palette);
block qloadiff(const char *filename, unsigned char *palette);
int qsaveiff(const char *filename, block b, const unsigned char *palette);
