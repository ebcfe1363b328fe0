// macro.cpp - the macro recorder.  While recording, every poll made with
// a button held (and the first one after a release) is written to the
// working file as a 6-byte record: x, y, buttons, signed 16-bit
// little-endian; the end record is -1, -1, -1.  While replaying, each poll
// takes the next record instead of the mouse, one a millisecond, until the
// end record or the end of the file; any key stops it.
#include "shell/macro.h"

#include "sprite.h"
#include "files/failure.h"
#include "files/fileutil.h"
#include "shell/bank.h"
#include "shell/screen.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int16_t macrostate;
int16_t lastb;
int16_t macrorepeat = 1;
static FILE *macrofile;

// The working file's name in the start-up folder: 0, or -1 with errno set
// when it does not fit.
static int workname(char *out, int size)
{
    if (homefile("sprmacro.tmp", out, size) == 0) return 0;
    errno = ENAMETOOLONG;
    return -1;
}

static FILE *openworking(const char *mode)
{
    char name[4200];
    return workname(name, sizeof name) == 0 ? fopen(name, mode) : nullptr;
}

// A failure of the working file, over the screen, which is then restored.
static void workfailed(void)
{
    const char *why = whyfailed();
    covered(1);
    showfailure("Save failed", why);
}

void addmacrobuffer(int x, int y, int buttons)
{
    unsigned char r[6] = {(unsigned char)x, (unsigned char)(x >> 8), (unsigned char)y,
                          (unsigned char)(y >> 8), (unsigned char)buttons, (unsigned char)(buttons >> 8)};
    fwrite(r, 1, sizeof r, macrofile);
    lastb = (int16_t)buttons;
}

static int16_t get16(const unsigned char *p) { return (int16_t)(p[0] | p[1] << 8); }

// The next record, 0 at the end record or the end of the file.
static int nextrecord(void)
{
    unsigned char r[6];
    if (fread(r, 1, sizeof r, macrofile) != sizeof r || get16(r) == -1) return 0;
    px = get16(r);
    py = get16(r + 2);
    pbut = (int16_t)(get16(r + 4) & 0x0F); // the bits a driver reports
    return 1;
}

void macro_end(void)
{
    if (macrostate != 2) return;
    fclose(macrofile);
    macrofile = nullptr;
    macrostate = 0;
    plat_busy(0);
}

// The replayed position goes to the driver, which holds it inside its
// bounds as it would a live mouse, and to the mouse record, so that hit
// tests on the record agree with it.
static void replayed(void)
{
    msetxy(px, py);
    int cx, dx;
    plat_mouse_getpos(&cx, &dx);
    px = mouse.x = (int16_t)(cx / 2);
    py = mouse.y = (int16_t)dx;
}

void macropoll(void)
{
    if (macrostate == 1) {
        if (pbut > 0 || pbut != lastb) addmacrobuffer(px, py, pbut);
        return;
    }
    if (macrostate != 2) return;
    if (plat_kbhit()) { // a key stops the replay before the next record
        macro_end();
        while (plat_kbhit()) plat_getkey();
        return;
    }
    int16_t lx = px, ly = py, lb = pbut;
    if (!nextrecord()) {
        // the end of a pass: another from the start, unless the passes are
        // done or the file holds no record to play
        int again = --macrorepeat > 0 && fseek(macrofile, 0, SEEK_SET) == 0 && nextrecord();
        if (!again) { // the passes are done: the count is to be set again
            macrorepeat = 1;
            px = lx;
            py = ly;
            pbut = lb;
            macro_end();
            return;
        }
    }
    replayed();
    plat_delay(1);
}

// Ends a recording: the end record, and the file closed.
static void endrecording(void)
{
    addmacrobuffer(-1, -1, -1);
    int bad = ferror(macrofile) != 0;
    errno = 0;
    bad |= fclose(macrofile) != 0;
    macrofile = nullptr;
    macrostate = 0;
    if (bad) {
        if (!errno) errno = EIO;
        workfailed();
    }
}

void macro_start(void)
{
    if (macrostate == 2) return;
    if (macrostate == 1) endrecording();
    macrofile = openworking("wb");
    if (macrofile) macrostate = 1;
    else workfailed();
    noclick();
}

void macro_stop(void)
{
    if (macrostate == 1) endrecording();
}

// What a replay, a load or a save does while a replay runs: nothing.
static int replaying(void)
{
    if (macrostate != 2) return 0;
    beep(200, 200);
    return 1;
}

void macro_replay(void)
{
    if (replaying()) return;
    if (macrostate == 1) endrecording();
    macrofile = openworking("rb");
    if (macrofile) {
        macrostate = 2;
        plat_busy(1);
    }
    noclick();
}

//----------------------------------------------------------------------------
// The repeat count
//----------------------------------------------------------------------------
static void repeatnumber(void)
{
    moff();
    qtextcolor(255);
    qtextbackground(254);
    qtexttransparent(2);
    qmxprintf(144, 95, nullptr, "%4i", macrorepeat);
    mon();
}

void set_macro_repeat(void)
{
    moff();
    qbutt(120, 60, 200, 140); // the dialog, -, + and OK
    qbutt(132, 94, 142, 104);
    qbutt(177, 94, 187, 104);
    qbutt(130, 120, 190, 130);
    qtextcolor(255);
    qtexttransparent(0);
    qtextbackground(254);
    static const struct {
        int16_t x, y;
        const char *text;
    } labels[] = {{140, 65, "Macro"}, {138, 74, "Repeat"}, {138, 83, "Number"}, {133, 96, "-"}, {178, 96, "+"}, {156, 122, "OK"}};
    for (auto &l : labels) qouttextxy(l.x, l.y, nullptr, l.text);
    repeatnumber();
    msetbounds(120, 60, 200, 140);
    mon();
    mon(); // twice, as the question box: the cursor shows even when the caller hid it
    for (;;) {
        plat_mouse_poll();
        if (!mouse.buttons) continue;
        int n = macrorepeat;
        if (hitbutton(132, 94, 142, 104)) n = std::max(n - 1, 1);
        if (hitbutton(177, 94, 187, 104)) n = std::min(n + 1, 2001);
        if (n != macrorepeat) {
            macrorepeat = (int16_t)n;
            repeatnumber();
            if (mouse.buttons == 1) noclick(); // a held right button keeps counting
        }
        if (hitbutton(130, 120, 190, 130)) break;
    }
    msetbounds(0, 0, 319, 199);
}

//----------------------------------------------------------------------------
// Macro files: copies of the working file
//----------------------------------------------------------------------------
static void macrofile_copy(int save)
{
    if (replaying()) return;
    if (macrostate == 1) endrecording();
    qclip(0, 0, 319, 199);
    covered(1);
    char *name = qfilesel("smc", save ? "Save a macro file" : "Load a macro file", 60, 10, background);
    if (name) {
        char work[4200];
        int bad = workname(work, sizeof work) != 0;
        if (!bad) bad = save ? copyfile(work, name) : copyfile(name, work);
        if (bad && save) showfailure("Save failed", whyfailed());
        free(name);
    }
    backtomain();
}

void macro_load(void) { macrofile_copy(0); }
void macro_save(void) { macrofile_copy(1); }
