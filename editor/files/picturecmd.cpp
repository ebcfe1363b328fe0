// picturecmd.cpp - the tool panel's commands that work with the picture
// buffer and the palette: text (21), picture files (22), stretches (32,
// 33), grabs (34, 40), stamp (35), grid grab (38), remap (39) and put back
// (41), each with the covering and redrawing the panel does around it.
#include "files/picturecmd.h"
#include "files/grid.h"
#include "files/pictures.h"
#include "tools/grab.h"
#include "tools/palette.h"
#include "tools/text.h"
#include "sprite.h"

// The screen saved around a command that covers it.
static void cover(void)
{
    moff();
    coverscreen();
    mon();
}

static void uncover(void)
{
    moff();
    uncoverscreen();
    mon();
}

// After a grab: the window's size beside the grid.
static void grabbed(void)
{
    drawcross();
    drawsprite();
    moff();
    sizelabels();
}

int picturetool(void)
{
    switch (tool) {
    case 21:
        cover();
        if (clipboard) textoptions();
        uncover();
        newsprite();
        return 1;
    case 22: loadsavepic(); noclick(); drawcross(); return 1;
    case 32:
    case 33: resizespr(tool - 31); drawcross(); return 1;
    case 34: erasecross(); getspr(); getfromscreen(); grabbed(); return 1;
    case 40: erasecross(); getspr(); newsprite(); grabbed(); return 1;
    case 35: putspr(); drawcross(); return 1;
    case 38:
        qclip(0, 0, 319, 199);
        cover();
        sprgrid();
        uncover();
        noclick();
        newsprite();
        return 1;
    case 39: noclick(); remap_sprites(); drawcross(); newsprite(); return 1;
    case 41: qputlast(); drawcross(); return 1;
    }
    return 0;
}
