// animate.cpp - the animation sequencer: a list of slots, each with a
// pause, edited and played in the grid area, and saved and loaded as ANI
// text files of 81 lines "slot pause".
#include "tools/animate.h"

#include "sprite.h"
#include "files/failure.h"
#include "files/fileutil.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cstdlib>

int16_t ans[81], ad[81];
static int16_t p, s, d; // the position shown, its slot and its pause

void sequencestart(void)
{
    for (int i = 0; i < 81; i++) {
        ans[i] = -1;
        ad[i] = 0;
    }
}

// A slot from a file may be any number: only 0..2000 reach the bank.
static block slotsprite(int k) { return k >= 0 && k <= 2000 ? sprites[k] : nullptr; }

// Slot k in the view, drawn on background and copied to the screen down
// to row `bottom`.
static void frame(int k, int bottom)
{
    qsetscreen(background);
    qsetcolor(0);
    qbar(35, 60, 98, 124);
    qputblock(35, 60, slotsprite(k), 0);
    qcopyscreen(35, 60, 98, bottom, background, 35, 60, nullptr);
    qnormscreen();
}

void showanspr(int k) { frame(k, 109); } // the Animate bar below stays

// Row r's value (position, slot, pause), kept off the arrows.
static void value(int r, int v)
{
    moff();
    qclip(80, 17, 103, 199);
    qtexttransparent(2);
    qtextcolor(1);
    qtextbackground(0);
    qmxprintf(80, 17 + 10 * r, nullptr, "%3hi", (short)v);
    qclip(0, 0, 319, 199);
    mon();
}

static void values(void)
{
    value(0, p);
    value(1, s);
    value(2, d);
}

static void animatebar(void)
{
    qbutt(2, 110, 129, 124);
    qtexttransparent(0);
    qtextcolor(1);
    qouttextxy(24, 114, nullptr, "Animate");
    qputblock(107, 110, sprtools[68], 0);
}

static void drawpanel(void)
{
    static const char *const labels[3] = {"  Slot:", "Sprite:", " Delay:"};
    moff();
    qbutt(2, 2, 129, 10);
    qtexttransparent(0);
    qtextcolor(1);
    qtextbackground(0);
    qouttextxy(30, 3, nullptr, "Clear All");
    for (int r = 0; r < 3; r++) {
        qouttextxy(10, 17 + 10 * r, nullptr, labels[r]);
        qputblock(70, 16 + 10 * r, sprtools[65], 0);
        qputblock(105, 16 + 10 * r, sprtools[66], 0);
    }
    qputblock(117, 16, sprtools[69], 0);
    animatebar();
    mon();
    values();
}

// The position moves: its slot and pause come with it.
static void setposition(int k)
{
    p = (int16_t)std::clamp(k, 1, 80);
    s = ans[p];
    d = ad[p];
    values();
}

// Row r's arrow: step by n.  A value held at its limit changes nothing,
// not even the view.
static void steprow(int r, int n)
{
    if (r == 0) {
        if (std::clamp(p + n, 1, 80) == p) return;
        setposition(p + n);
        if (s >= 0) showanspr(s);
        return;
    }
    if (r == 1) {
        if (std::clamp(s + n, -1, 2000) == s) return;
        s = (int16_t)std::clamp(s + n, -1, 2000);
        ans[p] = s;
        if (s >= 0) showanspr(s);
    } else {
        d = (int16_t)std::clamp(d + n, 0, 2000);
        ad[p] = d;
    }
    value(r, r == 1 ? s : d);
}

// Plays the sequence while the button is held.  A frame's pause counts only
// when that frame's poll found the button down, so after the release one
// more frame is drawn and playing stops.  Every pass takes at least 1 ms.
static void play(void)
{
    moff();
    qsetcolor(0);
    qbar(2, 64, 129, 128);
    qsetscreen(background);
    qbar(3, 64, 129, 128);
    qnormscreen();
    plat_busy(1);
    int i = 1, held;
    do {
        readmouse();
        held = pbut;
        if (i > 80 || ans[i] == -1) { // wrap, drawing nothing on this pass
            i = 1;
            if (held) plat_delay(1);
            continue;
        }
        frame(ans[i], 124);
        if (held) plat_delay(std::max((int)ad[i], 1));
        i++;
    } while (held);
    plat_busy(0);
    qnormscreen();
    qsetcolor(0);
    qbar(35, 60, 98, 125);
    animatebar();
    if (s >= 0) showanspr(s);
    mon();
}

static void clearall(void)
{
    noclick();
    if (!yesno("Clear entire sequence?")) return;
    for (int i = 1; i <= 80; i++) ans[i] = ad[i] = 0;
    setposition(1); // the view keeps its picture
}

// The sequencer takes the grid's place, and gives it back.
static void cleargrid(void)
{
    moff();
    qsetcolor(0);
    qbar(1, 1, 130, 130);
}

void anspr(void)
{
    p = 1;
    s = ans[1];
    d = ad[1];
    noclick();
    cleargrid();
    mon();
    msetbounds(1, 1, 130, 130);
    drawpanel();
    if (ans[1] >= 0) showanspr(ans[1]);
    mon();
    for (int done = 0; !done;) {
        readmouse();
        if (!pbut) continue;
        int n = pbut == 3 ? 10 : 1, stepped = 0;
        for (int r = 0; r < 3 && !stepped; r++) {
            int y = 16 + 10 * r;
            if (hitbutton(70, y, 79, y + 9)) stepped = -1;
            else if (hitbutton(105, y, 114, y + 9)) stepped = 1;
            if (stepped) steprow(r, stepped * n);
        }
        if (stepped) {
            if (pbut == 1) noclick(); // the right button or both repeat
        } else if (hitbutton(117, 16, 129, 41)) {
            p = (int16_t)std::min(p + 1, 80);
            s = (int16_t)std::min(s + 1, 2000);
            ans[p] = s;
            ad[p] = d;
            values();
            if (s >= 0) showanspr(s);
            if (pbut == 1) noclick();
        } else if (hitbutton(2, 110, 106, 125)) {
            play();
        } else if (hitbutton(2, 2, 129, 11)) {
            clearall();
        } else if (hitbutton(106, 110, 126, 125)) {
            done = 1;
        }
    }
    qclip(0, 0, 319, 199);
    cleargrid();
    drawsprite();
    msetbounds(0, 0, 319, 199);
    mon();
}

//----------------------------------------------------------------------------
// ANI files
//----------------------------------------------------------------------------

static int16_t to16(long v) { return (int16_t)std::clamp(v, -32768L, 32767L); }

// Reads as fscanf with "%i %i\n" would, line after line: the first line
// that cannot be read ends the reading, and what it and the lines after it
// describe stays as it was.
int aniread(FILE *f)
{
    int i = 0;
    for (long a, b; i <= 80 && scanint(f, &a); i++) {
        ans[i] = to16(a);
        if (!scanint(f, &b)) return i + 1;
        ad[i] = to16(b);
    }
    return i;
}

int anitext(char *out, int size)
{
    int n = 0;
    for (int i = 0; i <= 80; i++) {
        int k = snprintf(out + n, (size_t)(size - n), "%i %i\r\n", ans[i], ad[i]);
        if (k < 0 || k >= size - n) return -1;
        n += k;
    }
    return n;
}

void anifiles(void)
{
    int save = tool == 43;
    char *name = qfilesel("ani", save ? "Save ANI file" : "Load ANI file", 60, 10, background);
    if (!name) return;
    if (save) {
        char text[81 * 16];
        int n = anitext(text, sizeof text);
        if (savebytes(name, text, (size_t)n) != 0) showfailure("Save failed", whyfailed());
    } else if (FILE *f = plat_openread(name)) { // a plain file only: a FIFO would wait for good
        aniread(f);
        fclose(f);
    }
    free(name);
}
