// Fuzz targets of the editor's own readers: ANI sequence files, the help
// text sprite.hlp and macro files.  Each runs the editor on the headless
// backend, puts the input where the editor looks for such a file, and
// reaches it the way a user would, with the user's input played from the
// virtual clock so that every wait of the editor ends.  The build names
// the entry of an executable with FUZZ_ENTRY, as for the toolkit's targets
// in targets.cpp; replay.cpp gives it a plain main.
#include "sprite.h"
#include "files/help.h"
#include "shell/loop.h"
#include "shell/macro.h"
#include "shell/screen.h"
#include "shell/setup.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/animate.h"
#include "headless.h"
#include "platform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

void must(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "fuzz: %s\n", what);
        abort();
    }
}

//----------------------------------------------------------------------------
// The editor, fresh for every input, in a start-up folder of its own
//----------------------------------------------------------------------------
std::string home;
char away[4096]; // the current folder outside the calls

void leavehome(void)
{
    for (const char *f : {"sprite.hlp", "sprmacro.tmp", "IN.SMC", "IN.ANI"}) unlink((home + "/" + f).c_str());
    rmdir(home.c_str());
}

void makehome(void)
{
    std::string t = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/qspr_fuzz_XXXXXX";
    must(mkdtemp(&t[0]) != nullptr, "cannot make the start-up folder");
    home = t;
    snprintf(origpath, sizeof origpath, "%s", home.c_str());
    atexit(leavehome);
}

void putfile(const char *name, const uint8_t *d, size_t n)
{
    FILE *f = fopen((home + "/" + name).c_str(), "wb");
    must(f != nullptr, "cannot write the input file");
    must(n == 0 || fwrite(d, 1, n, f) == n, "cannot write the input file");
    must(fclose(f) == 0, "cannot write the input file");
}

// The main screen as start-up leaves it, with stand-ins for the icons and a
// few sprites in the bank (slot 5 as large as the work buffer).  The
// start-up folder is the current one, as after start-up, until done().
void editor(void)
{
    static int made;
    if (!made) {
        made = 1;
        makehome();
        background = qallocblock(320, 200);
        clipboard = qallocblock(320, 200);
        for (int i = 0; i < 90; i++) {
            sprtools[i] = qallocblock(10, 10);
            memset(sprtools[i] + 4, i, 100);
        }
    }
    hl_on_tick(nullptr);
    hl_buttons(0);
    while (plat_kbhit()) plat_getkey();
    vga256();
    qnormscreen();
    minit();
    mon();
    startstate();
    default_config();
    for (int k = 0; k < 10; k++) {
        int w = k == 5 ? 64 : 3 + k, h = k == 5 ? 64 : 8 - k / 2;
        sprites[k] = qallocblock(w, h);
        memset(sprites[k] + 4, 16 + k, (size_t)w * h);
    }
    drawmainscreen();
    uncoverscreen();
    newsprite();
    must(getcwd(away, sizeof away) != nullptr, "no current folder");
    must(chdir(home.c_str()) == 0, "cannot enter the start-up folder");
}

void done(void)
{
    hl_on_tick(nullptr);
    must(chdir(away) == 0, "cannot leave the start-up folder");
}

//----------------------------------------------------------------------------
// The user, on the virtual clock
//----------------------------------------------------------------------------

// One input event, `at` milliseconds after the start: 'm' the pointer to
// (a, b), 'b' the buttons a, 'k' the key a.
struct step {
    uint32_t at;
    char kind;
    int a, b;
};

enum { ENTER = 0x1C0D, LIMIT = 3600000 }; // an hour of virtual time ends any call

// The steps once; after the last of them the cycle over and over, one
// every `period` ms; and a key every `keys` ms (0 for none) all along.
struct pilot {
    const step *steps;
    int nsteps;
    const step *cycle;
    int ncycle;
    uint32_t period, keys;
    uint64_t start;
};
pilot user;

void apply(const step &s)
{
    if (s.kind == 'm') hl_pointer(s.a, s.b);
    else if (s.kind == 'b') hl_buttons(s.a);
    else hl_key(s.a);
}

// Every virtual millisecond passes through here once.
void fly(uint64_t now)
{
    uint64_t t = now - user.start - 1; // the first millisecond is 0
    must(t < LIMIT, "the call under test did not end");
    if (user.keys && t % user.keys == 0) hl_key(ENTER);
    uint64_t last = user.nsteps ? user.steps[user.nsteps - 1].at : 0;
    if (user.nsteps && t <= last) {
        for (int i = 0; i < user.nsteps; i++)
            if (user.steps[i].at == t) apply(user.steps[i]);
    } else if (user.ncycle) {
        uint64_t c = (t - last - 1) % user.period;
        for (int i = 0; i < user.ncycle; i++)
            if (user.cycle[i].at == c) apply(user.cycle[i]);
    }
}

template <int N, int M>
void fly(const step (&steps)[N], const step (&cycle)[M], uint32_t period, uint32_t keys)
{
    user = {steps, N, cycle, M, period, keys, hl_now()};
    hl_on_tick(fly);
}

const step none[] = {{0, 'b', 0, 0}};

} // namespace

//----------------------------------------------------------------------------
// ANI files
//----------------------------------------------------------------------------

// Where the hit boxes of the sequencer are: the rows' arrows, the next
// position, Animate and the exit icon.
static const step anisteps[] = {
    {0, 'b', 0, 0},
    {10, 'm', 110, 20}, {15, 'b', 2, 0}, {110, 'b', 0, 0},  // every position, one a poll
    {150, 'm', 75, 20}, {155, 'b', 3, 0}, {170, 'b', 0, 0}, // back by tens
    {200, 'm', 110, 30}, {205, 'b', 1, 0}, {225, 'b', 0, 0}, // the slot up
    {250, 'm', 123, 30}, {255, 'b', 1, 0}, {275, 'b', 0, 0}, // the next position
    {300, 'm', 75, 40}, {305, 'b', 1, 0}, {325, 'b', 0, 0},  // the pause down
    {350, 'm', 50, 117}, {355, 'b', 1, 0}, {655, 'b', 0, 0}, // played for 300 ms
};
// Then the exit icon, with the button up for longer than any pause (the
// period is chosen so), so that playing ends before the click.
static const step aniexit[] = {{0, 'm', 116, 117}, {0, 'b', 1, 0}, {20, 'b', 0, 0}};

// The file selector's answers: a name typed, then Enter.
static const step aniload[] = {
    {0, 'b', 0, 0},    {50, 'k', 'I', 0}, {60, 'k', 'N', 0}, {70, 'k', '.', 0},
    {80, 'k', 'A', 0}, {90, 'k', 'N', 0}, {100, 'k', 'I', 0}, {110, 'k', ENTER, 0},
};

// The bytes as an ANI file: what a load reads, written back and read
// again, then the sequence shown at every position and played.
int fuzz_ani(const uint8_t *d, size_t n)
{
    editor();
    int16_t was[2][81];
    for (int i = 0; i <= 80; i++) {
        was[0][i] = ans[i] = (int16_t)(i * 37 - 1000);
        was[1][i] = ad[i] = (int16_t)(i % 7);
    }
    putfile("IN.ANI", d, n);
    FILE *f = fopen((home + "/IN.ANI").c_str(), "r");
    must(f != nullptr, "cannot read the input file");
    int read = aniread(f);
    fclose(f);
    must(read >= 0 && read <= 81, "more entries read than there are");
    for (int i = read; i <= 80; i++) must(ans[i] == was[0][i] && ad[i] == was[1][i], "an entry the file does not reach has changed");

    char text[81 * 16];
    int len = anitext(text, sizeof text);
    must(len > 0, "the sequence does not fit its file");
    int16_t got[2][81];
    memcpy(got[0], ans, sizeof ans);
    memcpy(got[1], ad, sizeof ad);
    memset(ans, 0x55, sizeof ans);
    memset(ad, 0x55, sizeof ad);
    FILE *g = fmemopen(text, (size_t)len, "r");
    must(g && aniread(g) == 81, "a written sequence does not read back whole");
    fclose(g);
    must(!memcmp(got[0], ans, sizeof ans) && !memcmp(got[1], ad, sizeof ad), "a written sequence reads back differently");

    // the load command on the same tables as before: the same sequence
    memcpy(ans, was[0], sizeof ans);
    memcpy(ad, was[1], sizeof ad);
    tool = T_LOADANI;
    fly(aniload, none, 1, 0);
    anifiles();
    must(!memcmp(got[0], ans, sizeof ans) && !memcmp(got[1], ad, sizeof ad), "the load command reads otherwise");

    int longest = 1;
    for (int i = 1; i <= 80; i++) longest = std::max(longest, (int)ad[i] + 1); // the arrows add one
    fly(anisteps, aniexit, (uint32_t)longest + 50, 0);
    anspr();
    done();
    return 0;
}

//----------------------------------------------------------------------------
// The help text
//----------------------------------------------------------------------------

// The index: row 1 of the first page, the next page, its row 2, the page
// before, the next again and its row 18 (rows at y = 20 + 8 row).
static const step indexsteps[] = {
    {0, 'b', 0, 0},       {0, 'm', 160, 32},    {30, 'b', 1, 0},    {60, 'b', 0, 0},
    {400, 'm', 160, 176}, {430, 'b', 1, 0},     {460, 'b', 0, 0},   {800, 'm', 160, 40},
    {830, 'b', 1, 0},     {860, 'b', 0, 0},     {1200, 'm', 160, 24}, {1230, 'b', 1, 0},
    {1260, 'b', 0, 0},    {1600, 'm', 160, 176}, {1630, 'b', 1, 0}, {1660, 'b', 0, 0},
    {2000, 'm', 160, 168}, {2030, 'b', 1, 0},   {2060, 'b', 0, 0},
};
// Then the right button, which ends a page of a topic and the index.
static const step rightclick[] = {{0, 'm', 160, 195}, {0, 'b', 2, 0}, {20, 'b', 0, 0}};

// The bytes as sprite.hlp: two topics, one at the start of the standard
// file and one far into it, then the index; keys turn the pages.
int fuzz_hlp(const uint8_t *d, size_t n)
{
    editor();
    putfile("sprite.hlp", d, n);
    for (int topic : {1, 63}) {
        fly(none, rightclick, 40, 20);
        helptopic(topic);
    }
    fly(indexsteps, rightclick, 40, 20);
    showtopics();
    done();
    return 0;
}

//----------------------------------------------------------------------------
// Macro files
//----------------------------------------------------------------------------

static const step smcload[] = {
    {0, 'b', 0, 0},     {50, 'k', 'I', 0}, {60, 'k', 'N', 0},  {70, 'k', '.', 0},
    {80, 'k', 'S', 0},  {90, 'k', 'M', 0}, {100, 'k', 'C', 0}, {110, 'k', ENTER, 0},
};

// The bytes as a macro file: loaded into the working file, then replayed
// three times through the editor's input poll.  A replay takes one record
// a poll and ends at an end record or the end of the file, so the passes
// are over after a poll for every record and one more each.  Then a
// replay stopped by a key.
int fuzz_smc(const uint8_t *d, size_t n)
{
    editor();
    macrostate = 0;
    macrorepeat = 1;
    putfile("IN.SMC", d, n);
    putfile("sprmacro.tmp", nullptr, 0);
    fly(smcload, none, 1, 0);
    macro_load();
    hl_on_tick(nullptr);
    FILE *w = fopen((home + "/sprmacro.tmp").c_str(), "rb");
    must(w != nullptr, "no working file after the load");
    std::string got;
    char b[4096];
    for (size_t k; (k = fread(b, 1, sizeof b, w)) > 0;) got.append(b, k);
    fclose(w);
    must(got.size() == n && (n == 0 || !memcmp(got.data(), d, n)), "the loaded macro is not a copy of its file");

    macrorepeat = 3;
    macro_replay();
    must(macrostate == 2, "the replay did not start");
    long polls = 3 * ((long)n / 6 + 1);
    for (long i = 0; i < polls && macrostate == 2; i++) {
        readmouse();
        must(px >= 0 && px <= 319 && py >= 0 && py <= 199, "a replayed position off the screen");
        must(pbut >= 0 && pbut <= 15, "replayed buttons a driver cannot report");
    }
    must(macrostate == 0 && macrorepeat == 1, "the replay outlasts its passes");

    // a key stops a replay before the next record, wherever it is
    macro_replay();
    for (long i = 0; i < (long)n % 5 && macrostate == 2; i++) readmouse();
    if (macrostate == 2) {
        hl_key(ENTER);
        readmouse();
        must(macrostate == 0 && !plat_kbhit(), "a key does not stop the replay");
    }
    done();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n) { return FUZZ_ENTRY(d, n); }
