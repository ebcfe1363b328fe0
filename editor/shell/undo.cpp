// undo.cpp - the undo copy: a snapshot of the actual-size preview, which
// equals the whole work buffer, taken at every press on the tool panel and
// put back by the undo button.
#include "shell/undo.h"

#include "sprite.h"
#include "layout.h"
#include "shell/view.h"

block undo;

// A new snapshot replaces the old one only once it exists, so a failed
// allocation keeps the last one.
void getundo(void)
{
    qnormscreen();
    erasecross();
    block b = qnewblock(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
    if (b) {
        qfreeblock(undo);
        undo = b;
    }
    drawcross();
}

// The snapshot stays, so undo pressed again gives the same state.
void putundo(void)
{
    qnormscreen();
    erasecross();
    if (undo) qputblock(PREVIEW.x1, PREVIEW.y1, undo, 0);
    getfromscreen();
    drawsprite();
    drawcross();
    noclick();
}
