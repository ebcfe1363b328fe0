// layout.h - the places of the main screen.  Each is a rectangle with both
// corners included; the drawing, the dispatcher's hit tests, the flashes
// of pressed buttons and the tests all take their coordinates from here.
// Where a button is drawn one pixel inside the rectangle it flashes, its
// face is inner() of it.
#pragma once

#include <cstdint>

struct place {
    int16_t x1, y1, x2, y2;
};

constexpr place mkplace(int x1, int y1, int x2, int y2)
{
    return {(int16_t)x1, (int16_t)y1, (int16_t)x2, (int16_t)y2};
}

// A press strictly inside: the place's border lines do not count.
inline bool inplace(const place &p, int x, int y) { return p.x1 < x && x < p.x2 && p.y1 < y && y < p.y2; }
// A press on the place's border or inside it.
inline bool onplace(const place &p, int x, int y) { return p.x1 <= x && x <= p.x2 && p.y1 <= y && y <= p.y2; }
// The place one pixel smaller on every side.
constexpr place inner(const place &p) { return mkplace(p.x1 + 1, p.y1 + 1, p.x2 - 1, p.y2 - 1); }

//----------------------------------------------------------------------------
// Edit grid and preview
//----------------------------------------------------------------------------
constexpr place GRIDAREA = mkplace(1, 1, 130, 130);      // the grid and its frame at their largest
constexpr int GRIDX = 2, GRIDY = 2;                      // top-left pixel of the window's cell (0, 0)
constexpr place PREVIEW = mkplace(236, 2, 299, 65);      // the buffer at actual size: cell (x, y) at (236 + x, 2 + y)
constexpr place PREVIEWFRAME = mkplace(235, 1, 300, 66); // its frame; a press inside it drags the window

// Corner buttons 1 and 2 (index corner - 1): pressed inside and flashed
// over CORNERBUTTON, drawn raised over CORNERFACE, the chosen one marked by
// CORNERMARK.
constexpr place CORNERBUTTON[2] = {mkplace(235, 68, 266, 78), mkplace(269, 68, 300, 78)};
constexpr place CORNERFACE[2] = {mkplace(235, 69, 266, 79), mkplace(269, 69, 300, 79)};
constexpr place CORNERMARK[2] = {mkplace(234, 68, 267, 80), mkplace(268, 68, 301, 80)};

// The scroll buttons: a press inside SCROLLS picks one of the four by
// SCROLLBUTTON (directions 1 up, 2 down, 3 left, 4 right, index direction -
// 1), which is also flashed; SCROLLFACE is drawn raised.
constexpr place SCROLLS = mkplace(301, 2, 317, 64);
constexpr place SCROLLBUTTON[4] = {mkplace(301, 2, 317, 19), mkplace(301, 48, 317, 64), mkplace(300, 20, 310, 47),
                                   mkplace(309, 20, 317, 47)};
constexpr place SCROLLFACE[4] = {mkplace(302, 3, 317, 19), mkplace(302, 48, 317, 63), mkplace(302, 21, 309, 46),
                                 mkplace(311, 21, 317, 46)};

// The help button: pressed inside HELP, flashed over HELPFLASH, its icon at
// HELPFLASH's top-left corner.
constexpr place HELP = mkplace(304, 68, 318, 79);
constexpr place HELPFLASH = mkplace(304, 68, 313, 79);

// The number fields beside their labels: pressed inside, the value written
// at the top-left corner.  The slot number is written at SLOTNUMBER's.
constexpr place WIDTHFIELD = mkplace(290, 85, 306, 93);
constexpr place HEIGHTFIELD = mkplace(290, 93, 306, 101);
constexpr place SLOTFIELD = mkplace(290, 101, 306, 108);
constexpr place SLOTNUMBER = mkplace(282, 101, 312, 108);

//----------------------------------------------------------------------------
// Tool panel and quick colours
//----------------------------------------------------------------------------
constexpr place PANEL = mkplace(134, 5, 221, 100); // a press inside goes to the panel

// The button in column c (0 to 5), row r (0 to 4): the black area its
// icon is put in, one pixel in, and the current tool's mark outlines.
constexpr place toolarea(int c, int r) { return mkplace(133 + 15 * c, 4 + 20 * r, 148 + 15 * c, 20 + 20 * r); }
// Where a press chooses the button (inside), also flashed.
constexpr place toolhit(int c, int r) { return mkplace(134 + 15 * c, 4 + 20 * r, 146 + 15 * c, 20 + 20 * r); }

constexpr place QUICKSTRIP = mkplace(133, 103, 220, 116); // the black strip of the quick colours
// Quick colour i (0 to 6): its frame, pressed on or inside; inner() shows the colour.
constexpr place quickslot(int i) { return mkplace(134 + 12 * i, 104, 147 + 12 * i, 115); }

//----------------------------------------------------------------------------
// Palette and colour boxes
//----------------------------------------------------------------------------
constexpr place PALETTE = mkplace(1, 132, 97, 165); // a press inside picks; the cursor hides over it
// Colour c's 3 x 4 swatch, 32 to a row, and the colour under a point of PALETTE.
constexpr place swatch(int c) { return mkplace(2 + 3 * (c % 32), 133 + 4 * (c / 32), 4 + 3 * (c % 32), 136 + 4 * (c / 32)); }
constexpr int swatchat(int x, int y) { return (x - 2) / 3 + ((y - 133) / 4) * 32; }

constexpr place PALEDIT = mkplace(102, 134, 116, 164); // palette-editor button: pressed on or inside; icon at its corner

// The colour boxes of col and col2 (index which - 1): drawn raised, the
// colour in inner(), its number at (x1 + 3, 178).
constexpr place COLOURBOX[2] = {mkplace(2, 172, 32, 192), mkplace(83, 172, 113, 192)};
constexpr place SWAP = mkplace(52, 173, 64, 188); // swap the colours: pressed inside, flashed

//----------------------------------------------------------------------------
// Slot strip and its controls
//----------------------------------------------------------------------------
// Box i (1 to 3, left to right) showing slot snum + i - 2; its frame one
// pixel outside.
constexpr place slotbox(int i) { return mkplace(66 * i + 54, 133, 66 * i + 118, 197); }

// Get, Put and the slot steppers: pressed inside, flashed; inner() is drawn raised.
constexpr place GETBUTTON = mkplace(132, 118, 157, 130), PUTBUTTON = mkplace(159, 118, 184, 130);
constexpr place PREVBUTTON = mkplace(186, 117, 199, 130), NEXTBUTTON = mkplace(304, 117, 317, 130);

// The slider: its black track, the range of the thumb's left edge (200 +
// snum / 20), the thumb's 4 x 9 window at x, and where a press takes it.
constexpr place TRACK = mkplace(199, 119, 303, 127);
constexpr place THUMBRANGE = mkplace(200, 119, 300, 127);
constexpr place thumb(int x) { return mkplace(x, 119, x + 3, 127); }
constexpr place thumbhit(int x) { return mkplace(x, 118, x + 3, 128); }
