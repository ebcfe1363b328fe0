// panel.cpp - the tool panel: choosing a button, the click, the marks, and
// the command of each button with the steps the panel takes around it.
//
// A new command is one row below (its tool-after rule and its steps) and
// one case in runtool.
#include "shell/panel.h"

#include "sprite.h"
#include "layout.h"
#include "files/font.h"
#include "shell/bank.h"
#include "shell/dos.h"
#include "shell/macro.h"
#include "shell/screen.h"
#include "shell/setup.h"
#include "shell/slots.h"
#include "shell/undo.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "files/grid.h"
#include "files/pictures.h"
#include "tools/animate.h"
#include "tools/cursor.h"
#include "tools/grab.h"
#include "tools/palette.h"
#include "tools/rotation.h"
#include "tools/spray.h"
#include "tools/text.h"
#include "tools/trim.h"
#include "tools/turns.h"
#include "platform.h"

// The steps around a command.  Before it: P_CLIP, then P_COVER, P_WAITFIRST,
// P_ERASE; after it: the cover taken off, then P_WAITAFTER, P_READBACK,
// P_FRAME, P_STRIP, P_SIZES.
enum {
    P_UNDO = 1 << 0,      // the press takes the undo copy
    P_CLIP = 1 << 1,      // the clip is reset to the whole screen
    P_COVER = 1 << 2,     // the screen is kept in background and put back afterwards
    P_WAITFIRST = 1 << 3, // the buttons are released before the command
    P_ERASE = 1 << 4,     // the window frame is erased
    P_WAITAFTER = 1 << 5, // the buttons are released after the command
    P_READBACK = 1 << 6,  // the preview is read back into the work buffer
    P_FRAME = 1 << 7,     // the window frame is drawn
    P_STRIP = 1 << 8,     // the slot strip is redrawn
    P_SIZES = 1 << 9,     // frame, grid, and the window's size beside the grid
};

// One row a button: what it leaves in tool ('S' its own id, 'R' the tool
// selected before the press, 'Q' what the command set) and its steps.
struct panelrule {
    int16_t id;
    char after;
    uint16_t steps;
};

static constexpr panelrule rules[] = {
    {T_PEN, 'S', P_UNDO},
    {T_LINE, 'S', P_UNDO},
    {T_BOX, 'S', P_UNDO},
    {T_FBOX, 'S', P_UNDO},
    {T_CIRCLE, 'S', P_UNDO},
    {T_FCIRCLE, 'S', P_UNDO},
    {T_ELLIPSE, 'S', P_UNDO},
    {T_FELLIPSE, 'S', P_UNDO},
    {T_POLY, 'S', P_UNDO},
    {T_FPOLY, 'S', P_UNDO},
    {T_SPRAY, 'S', P_UNDO},       // the right button also opens the spray options
    {T_FILL, 'S', P_UNDO},
    {T_REPLACE, 'S', P_UNDO},
    {T_PICK, 'S', P_UNDO},
    {T_CUT, 'S', P_UNDO},
    {T_PASTE, 'S', P_UNDO},
    {T_HFLIP, 'R', P_UNDO | P_READBACK | P_FRAME},
    {T_VFLIP, 'R', P_UNDO | P_READBACK | P_FRAME},
    {T_ERASE, 'R', P_UNDO | P_FRAME},
    {T_DELSLOT, 'R', P_UNDO | P_STRIP},
    {T_INSSLOT, 'R', P_UNDO | P_STRIP},
    {T_TEXT, 'S', P_UNDO | P_COVER | P_STRIP},
    {T_PICTURE, 'R', P_UNDO | P_WAITAFTER | P_FRAME},
    {T_DELALL, 'R', P_UNDO | P_WAITFIRST | P_FRAME},
    {T_CLEARPIC, 'R', P_UNDO | P_FRAME},
    {T_UNDO, 'R', 0},
    {T_LOADBANK, 'R', P_UNDO},
    {T_SAVEBANK, 'R', P_UNDO},
    {T_QUIT, 'Q', P_UNDO | P_WAITFIRST},
    {T_NEXTBANK, 'S', 0},
    {T_ROTATE, 'R', P_UNDO | P_READBACK | P_FRAME},
    {T_FREEROT, 'R', P_UNDO | P_FRAME | P_STRIP},
    {T_STRETCH, 'R', P_UNDO | P_FRAME},
    {T_STRETCHPIC, 'R', P_UNDO | P_FRAME},
    {T_GRAB, 'R', P_UNDO | P_ERASE | P_READBACK | P_SIZES},
    {T_STAMP, 'R', P_UNDO | P_FRAME},
    {T_COPYSPR, 'S', P_UNDO | P_COVER | P_STRIP},
    {T_CURSOR, 'R', P_UNDO | P_COVER | P_STRIP},
    {T_GRIDGRAB, 'R', P_UNDO | P_CLIP | P_COVER | P_WAITAFTER | P_STRIP},
    {T_REMAP, 'R', P_UNDO | P_WAITFIRST | P_FRAME | P_STRIP},
    {T_GRABSLOT, 'R', P_UNDO | P_ERASE | P_STRIP | P_SIZES},
    {T_PUTBACK, 'R', P_UNDO | P_FRAME},
    {T_LOADANI, 'R', P_UNDO | P_CLIP | P_COVER | P_WAITAFTER},
    {T_SAVEANI, 'R', P_UNDO | P_CLIP | P_COVER | P_WAITAFTER},
    {T_ANIMATE, 'R', P_UNDO},
    {T_SHRINK, 'R', P_UNDO | P_WAITFIRST | P_FRAME | P_STRIP},
    {T_TRIM, 'R', P_UNDO | P_WAITFIRST | P_FRAME},
    {T_TRIMALL, 'R', P_UNDO | P_WAITFIRST | P_FRAME},
    {T_RECORD, 'R', P_UNDO},
    {T_STOPMACRO, 'R', P_UNDO},
    {T_REPLAY, 'R', P_UNDO}, // the right button: the repeat count, covered
    {T_LOADMACRO, 'S', P_UNDO},
    {T_SAVEMACRO, 'S', P_UNDO},
    {T_FONT, 'R', P_UNDO},
    {T_NONE, 'S', P_UNDO},
    {T_TITLE, 'S', P_UNDO},           // the title covers the screen itself
    {T_SETUP, 'R', P_UNDO},           // and so does the setup screen
    {T_SHELL, 'S', P_UNDO},
    {T_MEMORY, 'S', P_UNDO},
    {T_PREVBANK, 'S', 0},
};
static_assert(sizeof rules / sizeof *rules == T_COUNT, "one row for every button");

static constexpr bool rowsinorder(void)
{
    for (int i = 0; i < T_COUNT; i++)
        if (rules[i].id != i) return false;
    return true;
}
static_assert(rowsinorder(), "the rows in the order of the ids");

static void clearpicture(void)
{
    qsetscreen(clipboard);
    qcls(drawc);
    qnormscreen();
}

// The command of button `tool`.
static void runtool(void)
{
    switch (tool) {
    case T_SPRAY:
        if (pbut == 2) setspray();
        break;
    case T_HFLIP: hflip(); break;
    case T_VFLIP: vflip(); break;
    case T_ERASE: erasedata(); break;
    case T_UNDO: putundo(); break;
    case T_ROTATE: rotate(); break;
    case T_FREEROT: rotatefreehand(); break;
    case T_SHRINK: shrinkcurrent(); break;
    case T_TRIM: trimcurrent(); break;
    case T_TRIMALL: trimall(); break;
    case T_DELSLOT: delete_slot(); break;
    case T_INSSLOT: insert(); break;
    case T_DELALL: deleteall(); break;
    case T_CLEARPIC: clearpicture(); break;
    case T_LOADBANK: loadbank(); break;
    case T_SAVEBANK: savebank(); break;
    case T_QUIT: tool = yesno("QUIT: Are you sure?") ? T_QUIT : T_PEN; break;
    case T_NEXTBANK:
    case T_PREVBANK: bankswitch(); break;
    case T_TEXT:
        if (clipboard) textoptions();
        break;
    case T_PICTURE: loadsavepic(); break;
    case T_STRETCH: resizespr(1); break;
    case T_STRETCHPIC: resizespr(2); break;
    case T_GRAB:
    case T_GRABSLOT: getspr(); break;
    case T_STAMP: putspr(); break;
    case T_COPYSPR: copysprites(); break;
    case T_CURSOR: mouseshapemenu(); break;
    case T_GRIDGRAB: sprgrid(); break;
    case T_REMAP: remap_sprites(); break;
    case T_PUTBACK: qputlast(); break;
    case T_LOADANI:
    case T_SAVEANI: anifiles(); break;
    case T_ANIMATE: anspr(); break;
    case T_RECORD: macro_start(); break;
    case T_STOPMACRO: macro_stop(); break;
    case T_REPLAY:
        if (pbut != 2) {
            macro_replay();
        } else {
            covered(1);
            set_macro_repeat();
            covered(0);
        }
        break;
    case T_LOADMACRO: macro_load(); break;
    case T_SAVEMACRO: macro_save(); break;
    case T_FONT: spritefont(); break;
    case T_TITLE: registerscreen(); break;
    case T_SETUP: do_setup(); break;
    case T_SHELL: dosshell(); break;
    case T_MEMORY: freememory(); break;
    }
}

static void before(unsigned steps)
{
    if (steps & P_CLIP) qclip(0, 0, 319, 199);
    if (steps & P_COVER) covered(1);
    if (steps & P_WAITFIRST) noclick();
    if (steps & P_ERASE) erasecross();
}

static void after(unsigned steps)
{
    if (steps & P_COVER) covered(0);
    if (steps & P_WAITAFTER) noclick();
    if (steps & P_READBACK) getfromscreen();
    if (steps & P_FRAME) drawcross();
    if (steps & P_STRIP) newsprite();
    if (steps & P_SIZES) {
        drawcross();
        drawsprite();
        sizelabels();
    }
}

// One press on the panel: id is the button, or -1 for a press between
// buttons, which runs the current tool's command again.  c < 0: no button
// to flash.
static void press(int id, int c, int r)
{
    moff();
    drawtoolmark(0);
    int prev = tool;
    if (id >= 0) {
        moff();
        if (c >= 0) flash(toolhit(c, r));
        tool = (int16_t)id;
        if (rules[id].steps & P_UNDO) getundo();
        if (c >= 0) flash(toolhit(c, r));
        mon();
    }
    if (tool != prev) beep(550, 5);
    const panelrule &rule = rules[tool];
    before(rule.steps);
    runtool();
    after(rule.steps);
    if (rule.after == 'R') tool = (int16_t)prev;
    noclick();
    drawtoolmark(253);
    mon();
    noclick();
}

void toolpanel(void)
{
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++)
            if (inplace(toolhit(c, r), px, py)) {
                press(6 * r + c + 30 * toolbank, c, r);
                return;
            }
    press(-1, -1, -1);
}

// A button's command asked for by the host (a window closed: the quit
// button).  A cursor hidden by the palette hover is shown again first, so
// that the question box has one.
void pressbutton(int id)
{
    if (in_color_box) {
        mon();
        in_color_box = 0;
    }
    press(id, -1, -1);
}

void toolarge(void)
{
    moff();
    coverscreen();
    messagebox("Sprite is larger than 64x64!");
    plat_delay(2000);
    uncoverscreen();
    restoremouseshape();
    mon();
    noclick();
}
