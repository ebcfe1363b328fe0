// palette.cpp - everything that changes or picks palette colours: the
// palette editor drawn over the grid, the colour chooser, blends and copies
// of entries, the question asked after a picture with its own palette, the
// remap of the whole bank to a palette file, and the pick tool.
#include "tools/palette.h"
#include "tools/shapes.h"
#include "files/failure.h"
#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/screen.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

unsigned char palr[768];
int16_t val[4];

void interfacecolours(int white)
{
    if (coloroff) return;
    qsetrgb(253, 60, 60, 60, palette);
    qsetrgb(254, 45, 45, 45, palette);
    qsetrgb(255, 30, 30, 30, palette);
    if (white) qsetrgb(1, 63, 63, 63, palette);
}

// Tool 13: the colour of the window cell under the press becomes the
// colour of the button.  px and py count from the grid's corner.
void which(void)
{
    int x = gridcell(px), y = gridcell(py);
    uint8_t c = spr[std::min(sx - 1 + x, 63)][std::min(sy - 1 + y, 63)];
    if (pbut == 1) col = c;
    else col2 = c;
    moff();
    drawcol(pbut);
    mon();
}

// The palette strip: the swatches of colours 0 to 255.
static constexpr place STRIP = mkplace(swatch(0).x1, swatch(0).y1, swatch(255).x2, swatch(255).y2);

int16_t choosecolor(int x, int y)
{
    int c = 0;
    if (x > 0) {
        msetbounds(STRIP.x1, STRIP.y1, STRIP.x2, STRIP.y2);
        in_color_box = 1;
        moff();
    } else {
        msetbounds(0, 0, 319, 199);
    }
    do {
        readmouse();
        if (x >= 0) {
            clampmouse(STRIP.x1, STRIP.y1, STRIP.x2, STRIP.y2);
            c = swatchat(px, py);
            highlight_color();
            qmxprintf(x, y, nullptr, "%-3i", c);
            qsetcolor(c);
            qbar(20, 2, 108, 14);
        } else {
            const place q = inner(quickslot(-x - 1));
            moff();
            c = qgetpixel(px, py);
            uint8_t keep = col2;
            col2 = (uint8_t)c;
            drawcol(2);
            col2 = keep;
            qsetcolor(c);
            qbar(q.x1, q.y1, q.x2, q.y2);
            mon();
        }
    } while (!pbut);
    msetbounds(0, 0, 319, 199);
    noclick();
    mon();
    in_color_box = 0;
    return (int16_t)(pbut == 1 ? c : -1);
}

void quickpick(int i)
{
    noclick();
    int16_t r = choosecolor(-(i + 1), 80);
    if (r > -1) excol[i] = r;
    const place q = inner(quickslot(i));
    moff();
    qsetcolor(excol[i]);
    qbar(q.x1, q.y1, q.x2, q.y2);
    drawcol(2);
    mon();
}

// The step divides by the number of entries, ends included, so the last
// entry blended stops one step short of entry hi.
void blendcol(int from, int to)
{
    int lo = std::min(from, to), hi = std::max(from, to);
    float n = (float)(hi - lo + 1);
    for (int c = 0; c < 3; c++) {
        float step = (float)(palette[3 * hi + c] - palette[3 * lo + c]) * (1.0f / n);
        float acc = step;
        for (int i = lo + 1; i < hi; i++) {
            palette[3 * i + c] = (unsigned char)(int)((float)palette[3 * lo + c] + acc);
            acc += step;
        }
    }
    qsetpalette(0, 255, palette);
}

void copycol(int from, int to)
{
    memmove(palette + 3 * to, palette + 3 * from, 3);
    qsetpalette(0, 255, palette);
}

//----------------------------------------------------------------------------
// The palette editor
//----------------------------------------------------------------------------

static void edittext(void)
{
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(2);
}

// Slider i's knob and the track under it: erased, or put at val[i].
static void eraseknob(int i)
{
    int v = val[i];
    qsetcolor(0);
    qbar(30 + v, 10 * i + 6, 35 + v, 10 * i + 15);
    qsetcolor(1);
    qline(30 + v, 10 * i + 10, 35 + v, 10 * i + 10);
}

static void putknob(int i) { qputblock(30 + val[i], 10 * i + 6, sprtools[67], 0); }

// The edited colour from the sliders, into the palette and the display.
static void setentry(int e)
{
    qsetrgb(e, val[1], val[2], val[3], palette);
    qsetpalette(e, e, palette);
}

static void showvalue(int i)
{
    edittext();
    qmxprintf(110, 10 * i + 7, nullptr, "%-2i", val[i]);
}

// The whole editor for colour e.
static void drawpaleditor(int e)
{
    noclick();
    moff();
    qsetpalette(0, 255, palette);
    for (int i = 1; i <= 3; i++) val[i] = palette[3 * e + i - 1];
    qsetcolor(0);
    qbar(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    msetbounds(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    qsetcolor(e);
    qbar(20, 2, 108, 14);
    static const int16_t icons[6][3] = {{62, 25, 60}, {63, 40, 60}, {64, 55, 60}, {72, 79, 60}, {73, 94, 60}, {68, 50, 110}};
    for (auto &ic : icons) qputblock(ic[1], ic[2], sprtools[ic[0]], 0);
    for (int i = 1; i <= 3; i++) {
        qsetcolor(1);
        qline(30, 10 * i + 10, 99, 10 * i + 10);
        qputblock(21, 10 * i + 6, sprtools[65], 0);
        qputblock(99, 10 * i + 6, sprtools[66], 0);
        putknob(i);
    }
    edittext();
    qouttextxy(10, 17, nullptr, "R");
    qouttextxy(10, 27, nullptr, "G");
    qouttextxy(10, 37, nullptr, "B");
    qouttextxy(10, 80, nullptr, "Set");
    for (int i = 1; i <= 3; i++) qmxprintf(110, 10 * i + 7, nullptr, "%i", val[i]);
    qmxprintf(42, 80, nullptr, "%i", e);
    mon();
}

// A press on slider i's arrows or knob; 0 when it hit none of them.  A
// held right button repeats an arrow after *pause ms, one less each time.
static int colourslider(int i, int e, int *pause)
{
    int top = 10 * i + 6, step = 0;
    if (hitbutton(21, top, 30, top + 9)) step = -1;
    else if (hitbutton(99, top, 109, top + 9)) step = 1;
    if (step) {
        moff();
        eraseknob(i);
        val[i] = (int16_t)std::clamp(val[i] + step, 0, 63);
        putknob(i);
        setentry(e);
        showvalue(i);
        if (pbut == 2) {
            plat_busy(1); // repeats without input until the release
            if (*pause > 0) plat_delay(*pause);
            else qretrace();
            *pause = std::max(*pause - 1, 0);
        } else {
            noclick();
        }
        mon();
        return 1;
    }
    int v = val[i];
    if (!hitbutton(30 + v, top, 35 + v, top + 9)) return 0;
    msetbounds(30, 10 * i + 8, 93, 10 * i + 8);
    moff();
    do {
        readmouse();
        qclip(0, 0, 98, 63);
        eraseknob(i);
        val[i] = (int16_t)std::clamp(px - 30, 0, 63);
        putknob(i);
        setentry(e);
        qclip(0, 0, 319, 199);
        showvalue(i);
    } while (pbut);
    msetbounds(0, 0, 319, 199);
    mon();
    return 1;
}

// Blend and Copy: two colours chosen in turn.  0 when the first was not
// chosen, 1 when only the first was, 2 when both were.
static int choosepair(const char *label, int e, int *first, int *second)
{
    moff();
    qsetcolor(0);
    qbar(1, 80, 130, 109);
    edittext();
    qouttextxy(10, 80, nullptr, label);
    qmxprintf(58, 80, nullptr, "%i", e);
    noclick();
    mon();
    *first = choosecolor(58, 80);
    if (*first < 0) return 0;
    noclick();
    moff();
    qouttextxy(10, 89, nullptr, "to");
    qmxprintf(58, 89, nullptr, "%i", e);
    mon();
    *second = choosecolor(58, 89);
    return *second < 0 ? 1 : 2;
}

// Load palette and Save palette.  A name that cannot be read is refused
// before the palette loader, which would end the program over it.
static void palettefile(int save)
{
    qclip(0, 0, 319, 199);
    moff();
    coverscreen();
    msetbounds(0, 0, 319, 199);
    char *name = qfilesel("pal", save ? "Save a palette file" : "Load a palette file", 60, 10, background);
    msetbounds(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    mon();
    if (name) {
        if (save) {
            if (qsavepalette(name, palette) != 0) showfailure("Save failed", whyfailed());
        } else if (const char *why = unreadable(name)) {
            showfailure("Load failed", why);
        } else {
            qloadpalette(name, palette);
            interfacecolours(0);
            qsetpalette(0, 255, palette);
        }
        free(name);
    }
    covered(0);
    noclick();
}

void editcol(void)
{
    int e = drawc, pause = 40;
    for (int done = 0; !done;) {
        drawpaleditor(e);
        for (int redraw = 0; !redraw && !done;) {
            readmouse();
            if (!pbut) {
                pause = 40;
                plat_busy(0);
                continue;
            }
            int hit = 0;
            for (int i = 1; i <= 3 && !hit; i++) hit = colourslider(i, e, &pause);
            if (hit) continue;
            plat_busy(0); // an arrow's repeat ends with a press on anything else
            int first, second, chosen;
            if (hitbutton(25, 60, 40, 75)) {
                moff();
                qsetcolor(0);
                qbar(1, 80, 130, 109);
                edittext();
                qouttextxy(10, 80, nullptr, "Set");
                qmxprintf(42, 80, nullptr, "%i", e);
                mon();
                noclick();
                int c = choosecolor(42, 80);
                if (c >= 0) {
                    e = c;
                    redraw = 1;
                }
            } else if (hitbutton(55, 60, 78, 75) || hitbutton(40, 60, 56, 75)) {
                int blend = hitbutton(55, 60, 78, 75);
                chosen = choosepair(blend ? "Blend" : "Copy", e, &first, &second);
                if (chosen == 2) {
                    e = second;
                    if (blend) blendcol(first, second);
                    else copycol(first, second);
                }
                redraw = chosen > 0;
            } else if (hitbutton(79, 60, 94, 75) || hitbutton(94, 60, 109, 75)) {
                palettefile(hitbutton(94, 60, 109, 75));
                redraw = 1;
            } else if (hitbutton(50, 110, 70, 125)) {
                done = 1;
            }
        }
    }
    plat_busy(0);
    moff();
    drawsprite();
    msetbounds(0, 0, 319, 199);
    mon();
    noclick();
}

//----------------------------------------------------------------------------
// Pictures with their own palette, and the bank
//----------------------------------------------------------------------------

void askremap(void)
{
    qnormscreen();
    moff();
    uncoverscreen();
    qsetcolor(0);
    qbar(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    qbutt(5, 5, 125, 18);
    qbutt(5, 20, 125, 33);
    qtextcolor(255);
    qtextbackground(254);
    qtexttransparent(0);
    qouttextxy(30, 7, nullptr, "Use Palette");
    qouttextxy(30, 22, nullptr, "Remap PIC");
    msetbounds(1, 1, 130, 33);
    mon();
    for (;;) {
        readmouse();
        clampmouse(1, 1, 130, 33);
        if (pbut != 1) continue;
        if (py > 5 && py < 18) {
            memcpy(palette, palr, 255 * 3);
            break;
        }
        if (py > 20 && py < 33) {
            moff();
            coverscreen();
            qputblock(0, 0, clipboard, 0);
            qremap(palr, nullptr, palette);
            qcopyscreen(0, 0, 319, 199, nullptr, 0, 0, clipboard);
            uncoverscreen();
            mon();
            break;
        }
    }
    pbut = 0;
    noclick();
    interfacecolours(1);
    qsetpalette(0, 255, palette);
    msetbounds(0, 0, 319, 199);
}

// The sprites keep their places in the bank; the work buffer keeps its
// colour numbers and shows them in the new palette.
void remap_sprites(void)
{
    qclip(0, 0, 319, 199);
    coverscreen();
    moff();
    msetbounds(0, 0, 319, 199);
    char *name = qfilesel("pal", "Load a palette file", 60, 10, background);
    if (name) {
        if (const char *why = unreadable(name)) {
            showfailure("Load failed", why);
        } else {
            unsigned char newpal[768];
            qloadpalette(name, newpal);
            qsetpalette(0, 255, newpal);
            uncoverscreen();
            messagebox("Remapping Sprites:      ");
            qtexttransparent(2);
            qtextbackground(254);
            for (int k = 0; k <= maxsprite; k++) {
                if (!sprites[k]) continue;
                qremap(palette, sprites[k], newpal);
                qmxprintf(210, 94, nullptr, "%4i", k);
            }
            qreadpalette(0, 255, palette);
            qsetpalette(0, 255, palette);
            uncoverscreen();
            restoremouseshape();
        }
        free(name);
    }
    covered(0);
}
