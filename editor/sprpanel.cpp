// sprpanel.cpp - the tool panel: choosing a button, the click, the marks,
// and the commands the panel runs.
#include "sprite.h"
#include "platform.h"
#include "files/picturecmd.h"

// What each button leaves in `tool` after its command: S stays at its own
// id, R returns to the tool that was selected before the press, Q is the
// quit question's own rule.
static const char after[61] =
    "SSSSSSSSSSSSSSSS" // 0-15 drawing tools
    "RRRRRSRRRRRRQS"   // 16-29
    "RRRRRRSRRRRRRRRRRRRRRSSRSSRSSS";  // 30-59

static void flashbutton(int c, int r) { qxorbox(134 + 15 * c, 4 + 20 * r, 146 + 15 * c, 20 + 20 * r, 128); }

static void clearpicture(void)
{
    qsetscreen(clipboard);
    qcls(drawc);
    qnormscreen();
    drawcross();
}

static void quit(void)
{
    noclick();
    tool = yesno("QUIT: Are you sure?") ? 28 : 0;
}

// The command of button `tool`.  Buttons whose commands are not part of
// this build only select themselves.
static void runtool(void)
{
    switch (tool) {
    case 19: delete_slot(); newsprite(); break;
    case 20: insert(); newsprite(); break;
    case 23: noclick(); deleteall(); drawcross(); break;
    case 24: clearpicture(); break;
    case 26: loadbank(); break;
    case 27: savebank(); break;
    case 28: quit(); break;
    case 29:
    case 59: bankswitch(); break;
    case 36:
        moff();
        coverscreen();
        mon();
        copysprites();
        moff();
        uncoverscreen();
        mon();
        newsprite();
        break;
    case 55: registerscreen(); break;
    case 56: do_setup(); break;
    default: picturetool(); break;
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
        if (c >= 0) flashbutton(c, r);
        tool = (int16_t)id;
        if (c >= 0) flashbutton(c, r);
        mon();
    }
    if (tool != prev) beep(550, 5);
    runtool();
    if (after[tool] == 'R') tool = (int16_t)prev;
    noclick();
    drawtoolmark(253);
    mon();
    noclick();
}

void toolpanel(void)
{
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++)
            if (134 + 15 * c < px && px < 146 + 15 * c && 4 + 20 * r < py && py < 20 + 20 * r) {
                press(6 * r + c + 30 * toolbank, c, r);
                return;
            }
    press(-1, -1, -1);
}

// The quit button's command, asked for by the host (a window closed).  A
// cursor hidden by the palette hover is shown again first, so that the
// question box has one.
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
