// sprslots.cpp - the sprite bank: the slot strip, the controls that move
// through it, Get and Put, insert and delete, the copy dialog, and loading
// and saving banks.
#include "sprite.h"
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The three boxes show slots snum - 1, snum and snum + 1.
void newsprite(void)
{
    moff();
    qtexttransparent(2);
    for (int i = 1; i <= 3; i++) {
        int k = snum + i - 2, x = 66 * i + 54;
        qclip(x, 133, x + 64, 197);
        qsetcolor(0);
        qbar(x, 133, x + 64, 197);
        qtextcolor(1);
        qtextbackground(0);
        if (k < 0 || k > 2000) {
            qsetcolor(1);
            qline(x, 133, x + 63, 197);
            qline(x + 63, 133, x, 197);
        } else if (!sprites[k]) {
            qouttextxy(x + 2, 135, nullptr, "EMPTY");
        } else if (qgetblockwidth(sprites[k]) > 64 || qgetblockheight(sprites[k]) > 64) {
            qresize(x, 133, x + 64, 197, sprites[k], 0);
            qmxprintf(x + 2, 135, nullptr, "%ix%i", qgetblockwidth(sprites[k]), qgetblockheight(sprites[k]));
        } else {
            qputblock(x, 133, sprites[k], 0);
        }
    }
    qclip(0, 0, 319, 199);
    qtextcolor(1);
    qtextbackground(0);
    qsetcolor(0);
    qbar(282, 101, 312, 108);
    qmxprintf(282, 101, nullptr, "%i", snum);
    mon();
}

// The thumb from oldslide to slide.
static void movethumb(void)
{
    qsetcolor(0);
    qbar(oldslide, 119, oldslide + 3, 127);
    putthumb(slide);
}

void sliderupdate(void)
{
    oldslide = slide;
    slide = (int16_t)(200 + snum / 20);
    if (slide == oldslide) return;
    moff();
    movethumb();
    mon();
}

// Next and previous: the right button skips the wait and so repeats.
static void stepslot(int step, int x1, int y1, int x2, int y2)
{
    moff();
    qxorbox(x1, y1, x2, y2, 128);
    snum = (int16_t)std::clamp(snum + step, 0, (int)maxsprite);
    sliderupdate();
    newsprite();
    if (pbut == 1) noclick();
    qxorbox(x1, y1, x2, y2, 128);
    mon();
}

void nextslot(void) { stepslot(1, 304, 117, 317, 130); }
void prevslot(void) { stepslot(-1, 186, 117, 199, 130); }

// Drags the thumb: slots in steps of 20.
void slider(void)
{
    msetbounds(200, 119, 300, 127);
    moff();
    do {
        oldslide = slide;
        readmouse();
        clampmouse(200, 119, 300, 127);
        slide = px;
        if (slide != oldslide) {
            movethumb();
            snum = (int16_t)std::max((slide - 200) * 20, 0);
            newsprite();
        }
    } while (pbut);
    msetbounds(0, 0, 319, 199);
    mon();
    qclip(0, 0, 319, 199);
}

// The slot number field: digits only, at most maxsprite.
void slotfield(void)
{
    moff();
    erasecross();
    qnormscreen();
    qsetcolor(0);
    qbar(282, 101, 305, 108);
    qtexttransparent(2);
    qtextbackground(0);
    qtextcolor(1);
    snprintf(outint, sizeof outint, "%i", snum);
    qstring(282, 101, outint, "0123456789", 4);
    qsetcolor(0);
    qbar(282, 101, 312, 108);
    snum = (int16_t)std::min(atoi(outint), (int)maxsprite);
    sliderupdate();
    drawsprite();
    newsprite();
    drawcross();
    mon();
}

// Get: the slot's sprite becomes the work buffer, window at its size in
// the top-left corner, colour 0 elsewhere.
void getslot(void)
{
    moff();
    qxorbox(132, 118, 157, 130, 128);
    block b = sprites[snum];
    if (b) {
        int w = qgetblockwidth(b), h = qgetblockheight(b);
        if (w > 64 || h > 64) {
            toolarge();
        } else if (w > 0 && h > 0) { // a sprite without pixels gives no window
            sx = sy = 1;
            rx = (int16_t)w;
            ry = (int16_t)h;
            qsetcolor(0);
            qbar(236, 2, 299, 65);
            qputblock(236, 2, b, 0);
            getfromscreen();
            drawsprite();
            drawcross();
            sizelabels();
        }
    }
    noclick();
    qxorbox(132, 118, 157, 130, 128);
    mon();
}

// Put: the window's part of the preview becomes the slot's sprite.
void putslot(void)
{
    moff();
    qxorbox(159, 118, 184, 130, 128);
    erasecross();
    block b = qnewblock(sx + 235, sy + 1, rx + 235, ry + 1);
    qfreeblock(sprites[snum]);
    sprites[snum] = b;
    drawcross();
    qsetcolor(0);
    qbar(186, 133, 250, 197);
    qputblock(186, 133, b, 0);
    noclick();
    qxorbox(159, 118, 184, 130, 128);
    mon();
}

// Opens an empty slot at snum when the last slot is free.
void insert(void)
{
    if (sprites[maxsprite]) return;
    for (int k = maxsprite - 1; k >= snum; k--) sprites[k + 1] = sprites[k];
    sprites[snum] = nullptr;
}

// Removes slot snum; the later slots close the gap.
void delete_slot(void)
{
    qfreeblock(sprites[snum]);
    for (int k = snum + 1; k <= maxsprite; k++) sprites[k - 1] = sprites[k];
    sprites[maxsprite] = nullptr;
}

void deleteall(void)
{
    if (!yesno("Delete all sprites?")) return;
    qfreesprites(sprites, 0, 2000);
    snum = 0;
    sliderupdate();
    newsprite();
}

//----------------------------------------------------------------------------
// Copy dialog
//----------------------------------------------------------------------------

// The range line (with both) and the destination line.
static void copylines(int both)
{
    qsetcolor(254);
    if (both) qbar(102, 73, 240, 81);
    qbar(100, 105, 240, 113);
    qtextcolor(253);
    if (both) qmxprintf(102, 73, nullptr, "%3i   to   %3i", copyfrom, copyend);
    qmxprintf(100, 105, nullptr, "Dest: %i-%i", copyto, copyto + copyend - copyfrom);
}

// A label limited to the rows of its button's face.
static void buttonlabel(int x, int y, int top, int bottom, const char *text)
{
    qclip(0, top, 319, bottom);
    qouttextxy(x, y, nullptr, text);
    qclip(0, 0, 319, 199);
}

static int inside(int x1, int y1, int x2, int y2) { return px > x1 && px < x2 && py > y1 && py < y2; }

// Copies every source slot to the destination range unless the two share
// a slot; empty sources empty their destinations.
static void copyrange(void)
{
    int last = copyto + copyend - copyfrom;
    if (copyto <= copyend && last >= copyfrom) {
        beep(200, 200);
        return;
    }
    for (int k = copyfrom; k <= copyend; k++) {
        int d = k - copyfrom + copyto;
        qfreeblock(sprites[d]);
        sprites[d] = nullptr;
        block s = sprites[k];
        if (!s) continue;
        block c = qallocblock(qgetblockwidth(s), qgetblockheight(s));
        if (c) memcpy(c + 4, s + 4, (size_t)qgetblockwidth(s) * qgetblockheight(s));
        sprites[d] = c;
    }
}

void copysprites(void)
{
    qbutt(75, 50, 245, 150);
    msetbounds(75, 50, 245, 150);
    qbutt(80, 130, 155, 145);
    qbutt(165, 130, 240, 145);
    qbutt(110, 64, 125, 71);
    qbutt(110, 83, 125, 90);
    qbutt(195, 64, 210, 71);
    qbutt(195, 83, 210, 90);
    qbutt(147, 96, 172, 103);
    qbutt(147, 115, 172, 122);
    qtextcolor(253);
    qtextbackground(254);
    qtexttransparent(2);
    buttonlabel(114, 65, 65, 70, "-");
    buttonlabel(199, 65, 65, 70, "-");
    buttonlabel(114, 84, 84, 89, "+");
    buttonlabel(199, 84, 84, 89, "+");
    buttonlabel(155, 97, 97, 102, "-");
    buttonlabel(155, 116, 115, 120, "+");
    qouttextxy(120, 53, nullptr, "Copy sprites");
    qouttextxy(105, 134, nullptr, "Copy");
    qouttextxy(185, 134, nullptr, "Abort");
    copylines(1);
    mon();
    for (int done = 0; !done;) {
        readmouse();
        if (!pbut) continue;
        moff();
        if (inside(110, 64, 125, 71)) {
            copyfrom = (int16_t)std::max(copyfrom - 1, 0);
            if (copyto + copyend - copyfrom > 2000) copyfrom++;
            copylines(1);
        } else if (inside(110, 83, 125, 90)) {
            copyfrom = (int16_t)std::min({copyfrom + 1, 2000, (int)copyend});
            copylines(1);
        } else if (inside(195, 64, 210, 71)) {
            copyend = (int16_t)std::max({copyend - 1, 0, (int)copyfrom});
            copylines(1);
        } else if (inside(195, 83, 210, 90)) {
            copyend = (int16_t)std::min(copyend + 1, 2000);
            if (copyto + copyend - copyfrom > 2000) copyend--;
            copylines(1);
        } else if (inside(147, 97, 172, 103)) {
            copyto = (int16_t)std::max(copyto - 1, 1);
            copylines(0);
        } else if (inside(147, 115, 172, 121)) {
            copyto = (int16_t)std::min(copyto + 1, 2000);
            if (copyto + copyend - copyfrom > 2000) copyto--;
            copylines(0);
        } else if (inside(80, 130, 155, 145)) {
            copyrange();
            done = 1;
        } else if (inside(165, 130, 240, 145)) {
            done = 1;
        }
        mon();
        if (pbut == 1) noclick(); // the right button keeps counting
    }
    msetbounds(0, 0, 319, 199);
    newsprite();
    moff();
}

//----------------------------------------------------------------------------
// Bank files
//----------------------------------------------------------------------------

// The file selector's name, or null.
static char *choosefile(const char *title)
{
    qclip(0, 0, 319, 199);
    moff();
    coverscreen();
    mon();
    return qfilesel("spr", title, 60, 10, background);
}

// Why a file cannot be loaded as a bank, or null when it can.  Checked
// before the bank is emptied, so that a wrong name never costs the user
// the bank in memory.
static const char *notabank(const char *name)
{
    int r = qchecksprites(name);
    return r > 0 ? nullptr : r < 0 ? strerror(errno) : "not a sprite file";
}

// A message panel over the covered screen for 2 s; the panel's text is a
// format, so a '%' in it is shown as a blank.
static void failmessage(const char *what, const char *why)
{
    char text[80];
    snprintf(text, sizeof text, "%s: %s", what, why);
    for (char *p = text; *p; p++)
        if (*p == '%') *p = ' ';
    moff();
    uncoverscreen();
    messagebox(text);
    plat_delay(2000);
}

void loadbank(void)
{
    char *name = choosefile("Load a sprite file");
    int loaded = -1;
    if (name) {
        if (const char *why = notabank(name)) {
            failmessage("Load failed", why);
            free(name);
            restoremouseshape();
            moff();
            uncoverscreen();
            mon();
            return;
        }
        messagebox("Loading Sprites...");
        qfreesprites(sprites, 0, 2000);
        loaded = qloadsprites(palette, name, sprites, 0, 2000);
        maxsprite = 2000;
        if (!coloroff) {
            qsetrgb(253, 60, 60, 60, palette);
            qsetrgb(254, 45, 45, 45, palette);
            qsetrgb(255, 30, 30, 30, palette);
        }
        qsetpalette(0, 255, palette);
        restoremouseshape();
    }
    moff();
    uncoverscreen();
    mon();
    if (loaded == 0) {
        snum = 0;
        sliderupdate();
        drawsprite();
    }
    if (name) newsprite(); // the bank is empty after a load that failed midway
    free(name);
    mon();
}

void savebank(void)
{
    char *name = choosefile("Save a sprite file");
    maxsprite = 2000;
    if (name) {
        messagebox("Saving Sprites...");
        if (savesprites(palette, name) != 0) failmessage("Save failed", strerror(errno));
        free(name);
        restoremouseshape();
    }
    moff();
    qnormscreen();
    uncoverscreen();
    drawsprite();
    newsprite();
    mon();
}

int backupname(const char *filename, char *out, int size)
{
    std::string name = filename;
    size_t base = name.find_last_of('/');
    base = base == std::string::npos ? 0 : base + 1;
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot < base) name += ".SPB";
    else name.replace(dot + 1, std::string::npos, "SPB");
    if ((int)name.size() >= size) return -1;
    memcpy(out, name.c_str(), name.size() + 1);
    return 0;
}

// Copies a file through a buffer of buffersize bytes.  The destination is
// written beside itself and renamed over, so a failed copy leaves an older
// destination as it was.  0, or -1 with errno telling why.
int16_t copyfile(const char *source, const char *destination)
{
    FILE *in = fopen(source, "rb");
    if (!in) return -1;
    plat_newfile out;
    unsigned char *chunk = (unsigned char *)malloc((size_t)buffersize);
    if (!chunk) errno = ENOMEM;
    if (!chunk || plat_create(destination, &out) != 0) {
        int err = errno;
        free(chunk);
        fclose(in);
        errno = err;
        return -1;
    }
    bool ok = true;
    for (size_t n; ok && (n = fread(chunk, 1, (size_t)buffersize, in)) > 0;) ok = fwrite(chunk, 1, n, out.f) == n;
    ok = ok && !ferror(in);
    free(chunk);
    fclose(in);
    return (int16_t)plat_commit(&out, ok);
}

// Writes the whole bank in the sprite bank layout, slots 0 to the last
// used one, through the toolkit's writer.  The new file is written beside
// the old one and renamed over it, and the backup copy is made only once
// the new bank is complete, so a failure leaves the earlier file and its
// backup as they were.  0 on success; -1 with errno telling why.
int savesprites(const unsigned char *pal, const char *filename)
{
    FILE *f = fopen(filename, "rb");
    bool existed = f != nullptr;
    if (f) fclose(f);
    plat_newfile nf;
    if (plat_create(filename, &nf) != 0) return -1;
    // the last slot number is the highest used one, 2000 for an empty bank
    errno = 0;
    bool ok = qwritesprites(nf.f, pal, sprites, 0, 2000, 2000) == 0;
    if (fflush(nf.f) != 0) ok = false;
    if (!ok) return plat_commit(&nf, 0);
    // the backup is taken once the new bank is complete, just before it
    // replaces the old file
    char backup[4096];
    if (existed && set_backup && backupname(filename, backup, sizeof backup) == 0) copyfile(filename, backup);
    if (plat_commit(&nf, 1) != 0) return -1;
    maxsprite = 2000;
    return 0;
}
