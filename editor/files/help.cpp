// help.cpp - the online help.  sprite.hlp is a heading line, then the
// topics: a header "N C" and C lines, the first of them the title.  A line
// "#n" shows icon n at the top right of the page instead of text.  The file
// is outside input: a header that does not parse ends the search, counts
// run no further than the file, and titles are drawn as text.
#include "files/help.h"

#include "sprite.h"
#include "layout.h"
#include "files/fileutil.h"
#include "shell/loop.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

const int16_t helpareas[14][4] = {
    {0, 0, 130, 130},     {2, 133, 100, 169},   {1, 171, 33, 193},    {41, 171, 77, 189},
    {102, 134, 116, 164}, {235, 1, 300, 66},    {234, 68, 301, 80},   {301, 2, 318, 64},
    {228, 81, 319, 113},  {132, 118, 157, 130}, {159, 118, 184, 130}, {119, 132, 317, 198},
    {186, 117, 317, 130}, {133, 103, 220, 116}};

const uint16_t helpcursor[32] = {
    0x07FF, 0x07FF, 0x0FFF, 0x07FF, 0x2387, 0xF103, 0xF801, 0xFE01,
    0xFF21, 0xFFC3, 0xFF87, 0xFF87, 0xFF87, 0xFF87, 0xFF87, 0xFFCF,
    0x0000, 0x7000, 0x6000, 0x5000, 0x0800, 0x0478, 0x00FC, 0x00CC,
    0x000C, 0x0018, 0x0030, 0x0030, 0x0000, 0x0030, 0x0030, 0x0000};

enum { LINE = 50 }; // a line is read in pieces of up to 49 characters

// sprite.hlp, past its heading line; null when it cannot be opened.
static FILE *openhelp(void)
{
    char name[4200];
    FILE *f = homefile("sprite.hlp", name, sizeof name) == 0 ? fopen(name, "r") : nullptr;
    if (!f) return nullptr;
    int c;
    do c = getc(f);
    while (c != EOF && c != '\n');
    return f;
}

// A topic's header: its number and its count of lines.
static int header(FILE *f, long *n, long *count)
{
    if (!scanint(f, n) || !scanint(f, count)) return 0;
    skipspace(f);
    return 1;
}

// One piece of a line; line breaks within its first 43 characters become
// blanks.
static int readline(FILE *f, char *line)
{
    if (!fgets(line, LINE, f)) return 0;
    for (int i = 0; i < 43 && line[i]; i++)
        if (line[i] == '\n' || line[i] == '\r') line[i] = ' ';
    return 1;
}

static void skiplines(FILE *f, long count)
{
    char line[LINE];
    for (long i = 0; i < count && readline(f, line); i++) {}
}

static void panel(void)
{
    qnormscreen();
    qcls(0);
    qbutt(1, 1, 318, 198);
    qtexttransparent(0);
}

// Waits for a key or a button, then for the release; the keys are dropped.
static void anykey(void)
{
    do plat_mouse_poll();
    while (!plat_kbhit() && !mouse.buttons);
    while (plat_kbhit()) plat_getkey();
    noclick();
}

static void prompt(const char *text)
{
    qtextcolor(255);
    qouttextxy(2, 185, nullptr, text);
    qtextcolor(253);
    qouttextxy(2, 184, nullptr, text);
}

void helptopic(int topic)
{
    moff();
    panel();
    FILE *f = openhelp();
    long n = 0, count = 0;
    int found = 0;
    while (f && !found && header(f, &n, &count)) {
        found = n == topic;
        if (!found) skiplines(f, count);
    }
    if (!found) {
        messagebox("Help topic not found!");
        plat_delay(1000);
    } else {
        noclick();
        char line[LINE];
        int row = 0;
        for (long i = 0; i < count && readline(f, line); i++) {
            int y = 8 * row + 4;
            if (line[0] == '#') {
                long k = strtol(line + 1, nullptr, 10);
                if (k >= 0 && k < 90) qputblock(300, 4, sprtools[k], 0);
            } else if (i == 0) { // the title, over its shadow
                qtextcolor(255);
                qouttextxy(5, y + 1, nullptr, line);
                qtextcolor(253);
                qouttextxy(4, y, nullptr, line);
            } else {
                qtextcolor(255);
                qouttextxy(4, y, nullptr, line);
            }
            if (++row == 21) {
                prompt("Press a key or click mouse for more");
                anykey();
                panel();
                row = 0;
            }
        }
        prompt("Press a key or click mouse to exit help");
        anykey();
    }
    qcls(0);
    if (f) fclose(f);
    moff();
}

//----------------------------------------------------------------------------
// The index
//----------------------------------------------------------------------------
enum { MAXTOPICS = 100, PERPAGE = 18 };

static void drawindex(const std::vector<std::string> &titles, int page, int last)
{
    panel();
    qtextcolor(252);
    qouttextxy(90, 3, nullptr, "Choose a help topic");
    qouttextxy(40, 190, nullptr, "Right button exits help index");
    if (page > 0) qouttextxy(40, 20, nullptr, "Previous Page");
    if (page < last) qouttextxy(40, 172, nullptr, "Next Page");
    for (int k = 1; k <= PERPAGE && page * PERPAGE + k <= (int)titles.size(); k++)
        qouttextxy(40, 20 + 8 * k, nullptr, titles[page * PERPAGE + k - 1].c_str());
}

// Row i of the index (0 "Previous Page", 1 to 18 the titles, 19 "Next
// Page") spans y from 20 + 8i to 28 + 8i, so that neighbours share a line.
static int onrow(int y, int i) { return y >= 20 + 8 * i && y <= 28 + 8 * i; }

// Follows the mouse over the page until the right button goes down (-1)
// or the left one chooses a row (its number).
static int chooserow(int page, int last, int n)
{
    for (;;) {
        plat_mouse_poll();
        if (mouse.buttons & 2) return -1;
        int i = 0; // the first live row under the mouse
        while (i < 20 && (!onrow(mouse.y, i) || page * PERPAGE + i > n || (i == 0 && page == 0) || (i == 19 && page == last)))
            i++;
        if (i == 20) continue;
        qxorbox(20, 20 + 8 * i, 300, 27 + 8 * i, 3);
        do {
            qretrace();
            plat_mouse_poll();
        } while (onrow(mouse.y, i) && !mouse.buttons);
        qxorbox(20, 20 + 8 * i, 300, 27 + 8 * i, 3);
        if (mouse.buttons == 1 && onrow(mouse.y, i)) return i; // pressed on the row
    }
}

void showtopics(void)
{
    noclick(); // the press that opened the index must not choose a row of it
    FILE *f = openhelp();
    if (!f) {
        moff();
        panel();
        messagebox("Help topic not found!");
        plat_delay(1000);
        qcls(0);
        moff();
        return;
    }
    std::vector<std::string> titles;
    char line[LINE];
    for (long n, count; (int)titles.size() < MAXTOPICS && header(f, &n, &count) && readline(f, line);) {
        titles.push_back(line);
        skiplines(f, count - 1);
    }
    int n = (int)titles.size(), last = n / PERPAGE, page = 0;
    for (;;) {
        drawindex(titles, page, last);
        int row = chooserow(page, last, n);
        if (row < 0) break;
        beep(200, 10);
        if (row == 0 || row == 19) {
            noclick();
            page = std::clamp(page + (row ? 1 : -1), 0, last);
        } else {
            helptopic(page * PERPAGE + row);
            mon();
            mon();
        }
    }
    fclose(f);
    moff();
}

//----------------------------------------------------------------------------
// Help mode
//----------------------------------------------------------------------------

// The topic of the tool button under the mouse; 0 between buttons.
static int tooltopic(void)
{
    for (int c = 0; c < 6; c++)
        for (int r = 0; r < 5; r++)
            if (hitbutton(toolarea(c, r).x1, toolarea(c, r).y1, toolarea(c, r).x2, toolarea(c, r).y2))
                return toolbank * 30 + 6 * r + c + 1;
    return 0;
}

void onlinehelp(void)
{
    mouseshape(0, 0, helpcursor);
    noclick();
    mon();
    mon();
    mon();
    do readmouse();
    while (!pbut);
    if (pbut == 1) {
        if (hitbutton(HELP.x1, HELP.y1, HELP.x2, HELP.y2)) {
            showtopics();
        } else if (hitbutton(134, 5, 230, 100)) { // the panel, with room to its right
            if (int topic = tooltopic()) helptopic(topic);
        } else if (hitbutton(82, 171, 114, 193)) {
            helptopic(63);
        } else {
            for (int i = 0; i < 14; i++) {
                const int16_t *a = helpareas[i];
                if (hitbutton(a[0], a[1], a[2], a[3])) helptopic(61 + i);
            }
        }
    }
    restoremouseshape();
    mon();
    mon();
    mon();
    noclick(); // a right button that ended help must not reach the main screen
}
