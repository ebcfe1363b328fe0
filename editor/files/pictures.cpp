// pictures.cpp - the picture menus in the grid area and the picture
// browser.  Pictures go into the picture buffer `clipboard` (320 x 200)
// or, as single sprites of any size, into the current slot.
#include "files/pictures.h"
#include "files/failure.h"
#include "tools/palette.h"
#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"

#include <cstdlib>

// Drives the menus: 0 while a menu runs, -1 after a file operation, -2
// when the menu is to close.  A submenu's CANCEL closes the PIC menu too.
static int16_t result;

// The hand that drags a picture, open and gripping: screen mask, then
// cursor mask.
static const uint16_t openhand[32] = {
    0xFFFF, 0xFFFF, 0xFEAF, 0xFC07, 0xFC03, 0xFC01, 0xE401, 0xC001,
    0xC001, 0xE001, 0xE001, 0xF001, 0xF003, 0xF807, 0xFE0F, 0xFFFF,
    0x0000, 0x0000, 0x0000, 0x0150, 0x0150, 0x0154, 0x0154, 0x1954,
    0x1D54, 0x0DFC, 0x0DFC, 0x07FC, 0x07F8, 0x01F0, 0x0000, 0x0000};
static const uint16_t closedhand[32] = {
    0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFEAF, 0xFC07, 0xE403, 0xC001,
    0xE001, 0xE001, 0xF001, 0xF001, 0xF003, 0xF807, 0xFE0F, 0xFFFF,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0150, 0x0150, 0x1954,
    0x0D54, 0x0DFC, 0x05FC, 0x07FC, 0x07F8, 0x01F0, 0x0000, 0x0000};

// A menu entry: its label's place; its button is (5, y - 2)-(125, y + 11).
struct menuitem {
    int16_t x, y;
    const char *label;
};

static const menuitem picitems[5] = {
    {33, 7, "Load PIC"}, {33, 22, "Save PIC"}, {21, 37, "Load Single"}, {21, 52, "Save Single"}, {35, 97, "CANCEL"}};
static const menuitem loaditems[7] = {{35, 7, "Load BLK"},  {35, 22, "Load PAK"}, {35, 37, "Load PCX"},
                                      {35, 52, "Load CEL"}, {35, 67, "Load BMP"}, {35, 82, "Load LBM"},
                                      {35, 97, "CANCEL"}};
static const menuitem saveitems[6] = {{32, 7, "Save BLK"},  {32, 22, "Save PAK"}, {32, 37, "Save PCX"},
                                      {32, 52, "Save CEL"}, {32, 67, "Save BMP"}, {36, 97, "CANCEL"}};

// The file selector's extension and title of each load and save entry.
static const char *const loadfiles[6][2] = {{"BLK", "Load BLK file"}, {"PAK", "Load PAK file"},
                                            {"PCX", "Load PCX file"}, {"CEL", "Load CEL file"},
                                            {"BMP", "Load BMP file"}, {"LBM", "Load LBM file"}};
static const char *const savefiles[5][2] = {{"blk", "Save BLK file"}, {"pak", "Save PAK file"},
                                            {"pcx", "Save PCX file"}, {"cel", "Save CEL file"},
                                            {"bmp", "Save BMP file"}};

// The menus keep the mouse in the grid area they are drawn in.
static void inpanel(void) { msetbounds(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2); }

static void drawmenu(const menuitem *items, int n)
{
    qnormscreen();
    moff();
    qsetcolor(0);
    qbar(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    for (int i = 0; i < n; i++) qbutt(5, items[i].y - 2, 125, items[i].y + 11);
    qtextcolor(255);
    qtextbackground(254);
    qtexttransparent(0);
    for (int i = 0; i < n; i++) qouttextxy(items[i].x, items[i].y, nullptr, items[i].label);
    inpanel();
    mon();
    mon(); // shown also when the panel hid it before the command
}

// The menu frame: drawn, result 0, then one poll with the left button
// alone at a time.
static void menuframe(const menuitem *items, int n)
{
    drawmenu(items, n);
    result = 0;
}

static void leftpress(void)
{
    do {
        readmouse();
        clampmouse(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    } while (pbut != 1);
}

// Entry i of the load and save menus: (5, 5 + 15i)-(125, 18 + 15i).
static int entryhit(int i) { return px > 5 && px < 125 && py > 5 + 15 * i && py < 18 + 15 * i; }
static int cancelhit(void) { return px > 5 && px < 125 && py > 95 && py < 108; }

// The file selector over the saved screen, the mouse free meanwhile.
static char *choosepicture(const char *extension, const char *title)
{
    msetbounds(0, 0, 319, 199);
    char *name = qfilesel(extension, title, 60, 10, background);
    inpanel();
    return name;
}

void move_around_pic(block picture)
{
    int w = qgetblockwidth(picture), h = qgetblockheight(picture), ox = 0, oy = 0;
    msetbounds(0, 0, 319, 199);
    qnormscreen();
    qclip(0, 0, 319, 199);
    qcls(0);
    qputblock(0, 0, picture, 0);
    mon();
    mouseshape(0, 0, openhand);
    for (;;) {
        readmouse();
        if (plat_kbhit() || pbut == 2) break;
        if (pbut != 1) continue;
        int lx = px, ly = py;
        mouseshape(0, 0, closedhand);
        while (pbut) {
            readmouse();
            if (px == lx && py == ly) continue;
            // a picture larger than the screen keeps covering it; a smaller
            // one stays at the left or the top
            ox += px - lx;
            oy += py - ly;
            if (ox + w < 320) ox = 320 - w;
            if (oy + h < 200) oy = 200 - h;
            if (ox > 0) ox = 0;
            if (oy > 0) oy = 0;
            moff();
            qputblock(ox, oy, picture, 0);
            mon();
            lx = px;
            ly = py;
        }
        mouseshape(0, 0, openhand);
    }
    while (plat_kbhit()) plat_getkey();
    qsetscreen(clipboard);
    qputblock(ox, oy, picture, 0);
    qnormscreen();
    restoremouseshape();
}

static block loadpicture(int entry, const char *name)
{
    switch (entry) {
    case 0: return qloadblock(name);
    case 1: return qloadpak(name);
    case 2: return qloadpcx(name, palr);
    case 3: return qloadcel(name, palr);
    case 4: return qloadbmp(name, palr);
    default: return qloadiff(name, palr);
    }
}

// Load entry i: into the picture buffer by way of the browser (and the
// palette question for the formats with a palette), or into slot snum.
static void loadentry(int mode, int i)
{
    moff();
    coverscreen();
    char *name = choosepicture(loadfiles[i][0], loadfiles[i][1]);
    result = -1;
    if (!name) return;
    block picture = loadpicture(i, name);
    free(name);
    if (!picture) return;
    if (mode == 1) {
        qfreeblock(sprites[snum]);
        sprites[snum] = picture;
    } else {
        if (i >= 2) qsetpalette(0, 255, palr);
        qsetscreen(clipboard);
        moff();
        qcls(0);
        move_around_pic(picture);
        inpanel();
        qnormscreen();
        qputblock(0, 0, background, 0);
        mon();
        qfreeblock(picture);
        noclick();
        if (i >= 2) {
            qsetpalette(0, 255, palette);
            askremap();
            drawmenu(loaditems, 7); // the question's panels are gone, the menu is back
        }
    }
    interfacecolours(1);
}

void loadpics(int mode)
{
    int saved = 0;
    menuframe(loaditems, 7);
    while (result != -2) {
        leftpress();
        // the press alone chooses: a load polls the mouse again, and the
        // click that ends the browser is no press on this menu
        int hit = -1, cancel = cancelhit();
        for (int i = 0; i < 6; i++)
            if (entryhit(i)) hit = i;
        if (hit >= 0) {
            loadentry(mode, hit);
            saved = 1;
            noclick();
        }
        if (cancel) result = -2;
        if (mode == 1) newsprite();
    }
    // the screen saved by a load, not an older one from before the menu
    if (saved) covered(0);
}

static int savepicture(int entry, const char *name, block picture)
{
    switch (entry) {
    case 0: return qsaveblock(name, picture);
    case 1: return qsavepak(name, picture);
    case 2: return qsavepcx(name, picture, palette);
    case 3: return qsavecel(name, picture, palette);
    default: return qsavebmp(name, picture, palette);
    }
}

// Save entry i.  A failure is shown and leaves an earlier file as it was;
// an empty slot writes nothing.
static void saveentry(int mode, int i)
{
    covered(1);
    char *name = choosepicture(savefiles[i][0], savefiles[i][1]);
    if (!name) return;
    block picture = mode == 0 ? clipboard : sprites[snum];
    const char *why = "Slot is empty";
    moff();
    if (mode == 0) qputblock(0, 0, clipboard, 0);
    int failed = !picture || savepicture(i, name, picture) != 0;
    if (failed && picture) why = whyfailed();
    mon();
    free(name);
    result = -1;
    if (failed) showfailure("Save failed", why);
}

void savepics(int mode)
{
    int saved = 0;
    menuframe(saveitems, 6);
    while (result == 0) {
        leftpress();
        for (int i = 0; i < 5; i++)
            if (entryhit(i)) {
                saveentry(mode, i);
                saved = 1;
            }
        noclick();
        if (cancelhit()) result = -2;
    }
    if (saved) covered(0);
}

void loadsavepic(void)
{
    menuframe(picitems, 5);
    while (result != -2) {
        leftpress();
        int hit = -1;
        for (int i = 0; i < 5; i++)
            if (py > picitems[i].y - 2 && py < picitems[i].y + 11) hit = i;
        if (hit < 0) continue;
        noclick();
        switch (hit) {
        case 0: loadpics(0); break;
        case 1: savepics(0); break;
        case 2: loadpics(1); break;
        case 3: savepics(1); break;
        default: result = -2; break;
        }
        if (result != -2) drawmenu(picitems, 5); // after a save the save menu's screen was put back
        newsprite();
    }
    pbut = 0;
    noclick();
    drawsprite();
    msetbounds(0, 0, 319, 199);
}
