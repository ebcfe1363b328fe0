// qfile.cpp - the file selector: a modal panel on the display that lists the
// roots, the directories and the files of the current directory, with a name
// box, three filter buttons, a scroll bar and a CANCEL button, and the
// one-line text entry it types names with.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

QMX_PATCH("qfile", 1.0f);

qmxfont filefont;

enum {
    NAMELEN = 256,  // host names run up to 255 characters
    ROWS = 15,      // rows of the list
    TRACK = 81,     // length of the thumb's track in pixels
    NAMEROOM = 77,  // pixels a name may take before the size column
    ROOTS = 26      // roots asked for, as DOS asked for drives A to Z
};

// One entry of the list; attribute PLAT_A_DIR for a directory, 0 for a
// file, -1 for a root.
struct fileentry {
    fileentry *previous;
    char name[NAMELEN];
    int32_t size;
    int16_t attribute;
    fileentry *next;
};

static fileentry dummy;         // the nameless first entry of the chain
static fileentry *head;         // &dummy while a list exists
static fileentry *curpos;       // entry on the top row
static int curnum;              // its number, from 1
static int num_in_list;         // entries + 1
static int slidesize;           // thumb length
static int oldslide;            // thumb position below the track's top
static int oldselect;           // highlighted row, -1 for none

//----------------------------------------------------------------------------
// The list
//----------------------------------------------------------------------------

static fileentry *newentry(const char *name, int32_t size, int attribute)
{
    fileentry *e = (fileentry *)malloc(sizeof *e);
    if (!e) return nullptr;
    snprintf(e->name, sizeof e->name, "%s", name);
    e->size = size;
    e->attribute = (int16_t)attribute;
    e->previous = e->next = nullptr;
    return e;
}

// Inserts e among the entries after `from`, before the first whose name is
// greater than or equal to its own (bytes compared unsigned).
static void addtolist(fileentry *from, fileentry *e)
{
    fileentry *p = from;
    while (p->next && strcmp(p->next->name, e->name) < 0) p = p->next;
    e->previous = p;
    e->next = p->next;
    if (p->next) p->next->previous = e;
    p->next = e;
    num_in_list++;
}

static void removefromlist(fileentry *e)
{
    if (e->previous) e->previous->next = e->next;
    if (e->next) e->next->previous = e->previous;
    free(e);
    num_in_list--;
}

static void deletelist(void)
{
    if (!head) return;
    while (head->next) removefromlist(head->next);
    head = nullptr;
}

static fileentry *lastentry(void)
{
    fileentry *p = head;
    while (p->next) p = p->next;
    return p;
}

// The entries of one group as the search gives them, before they are
// sorted into the list.
struct group {
    fileentry **e;
    int n, cap;
};

// Adds an entry to the group; one that finds no room is left out, as one
// that cannot be allocated is.
static void collect(group *g, fileentry *e)
{
    if (!e) return;
    if (g->n == g->cap) {
        int cap = g->cap ? 2 * g->cap : 256;
        fileentry **more = (fileentry **)realloc(g->e, (size_t)cap * sizeof *more);
        if (!more) {
            free(e);
            return;
        }
        g->e = more;
        g->cap = cap;
    }
    g->e[g->n++] = e;
}

// Appends the group to the list in ascending byte order of the names
// (unsigned, as strcmp compares; the names of a folder are unique, so there
// are no ties) and empties it.
static void addgroup(group *g)
{
    std::sort(g->e, g->e + g->n, [](const fileentry *a, const fileentry *b) { return strcmp(a->name, b->name) < 0; });
    fileentry *p = lastentry();
    for (int i = 0; i < g->n; i++) {
        fileentry *e = g->e[i];
        e->previous = p;
        e->next = nullptr;
        p->next = e;
        p = e;
        num_in_list++;
    }
    free(g->e);
    *g = group{};
}

// Roots in their own order, then directories, then the files matching the
// filter, each group sorted by name.  An entry that cannot be allocated is
// left out.
static void buildlist(const char *filter)
{
    memset(&dummy, 0, sizeof dummy);
    head = &dummy;
    num_in_list = 1;

    char root[NAMELEN];
    for (int n = 0; n < ROOTS; n++) {
        if (plat_root(n, root, sizeof root) != 0) continue;
        int seen = 0;
        for (fileentry *p = head->next; p; p = p->next) seen |= !strcmp(p->name, root);
        if (seen) continue;
        fileentry *e = newentry(root, 0, -1);
        if (e) addtolist(lastentry(), e); // from the last entry: appended
    }

    plat_find f;
    group g = {};
    for (int r = plat_findfirst("*.*", PLAT_A_DIR, &f); r == 0; r = plat_findnext(&f))
        if (f.attrib & PLAT_A_DIR) collect(&g, newentry(f.name, 0, f.attrib));
    addgroup(&g);
    for (int r = plat_findfirst(filter, 0, &f); r == 0; r = plat_findnext(&f)) collect(&g, newentry(f.name, f.size, f.attrib));
    addgroup(&g);
}

// Previous or next entry, staying put at either end.
static fileentry *traverseup(fileentry *e)
{
    return e->previous && e->previous != head ? e->previous : e;
}

static fileentry *traversedown(fileentry *e) { return e->next ? e->next : e; }

// Entry shown on a row, or null for a row below the last entry.
static fileentry *rowentry(int row)
{
    fileentry *e = curpos;
    for (int i = 0; e && i < row; i++) e = e->next;
    return e;
}

//----------------------------------------------------------------------------
// Drawing
//----------------------------------------------------------------------------

static void wholeclip(void) { qclip(0, 0, QMX_SYS.xres - 1, QMX_SYS.yres - 1); }

// The leading characters of name that fit in room pixels.
static void fitname(const char *name, char *out, int room)
{
    int used = 0, n = 0;
    for (; name[n]; n++) {
        char one[2] = {name[n], 0};
        used += qgettextwidth(one, filefont);
        if (used > room) break;
        out[n] = name[n];
    }
    out[n] = 0;
}

// Draws rows from..to: the row cleared, then the name and its size, <DIR> or
// <DRIVE>; the highlighted row in colour 0, the others in 254.
static void displaylist(int x, int y, int from, int to)
{
    for (int row = from; row <= to; row++) {
        int ry = y + 42 + 7 * row;
        qsetcolor(253);
        qbar(x + 10, ry, x + 145, ry + 6);
        fileentry *e = rowentry(row);
        if (!e) continue;
        qclip(x + 10, ry, x + 145, ry + 6);
        qtextcolor(row == oldselect ? 0 : 254);
        qtexttransparent(0);
        char shown[NAMELEN];
        fitname(e->name, shown, NAMEROOM);
        qouttextxy(x + 10, ry, filefont, shown);
        if (e->attribute == -1) qouttextxy(x + 87, ry, filefont, "<DRIVE>");
        else if (e->attribute & PLAT_A_DIR) qouttextxy(x + 87, ry, filefont, "<DIR>");
        else qmxprintf(x + 87, ry, filefont, "%ld", (long)e->size);
        wholeclip();
    }
}

// A sunken box: a frame in 255 around an inside of the given colour.
static void well(int x1, int y1, int x2, int y2, int colour)
{
    qsetcolor(255);
    qrectangle(x1, y1, x2, y2);
    qsetcolor(colour);
    qbar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

static void qdrawfilesel(int x, int y, const char *title, const char *filter, const char *callfilter)
{
    qbutt(x, y, x + 164, y + 164);
    qtextcolor(255);
    qtexttransparent(0);
    int w = qgettextwidth(title, filefont);
    qmxprintf(x + (int)floor((162 - w) / 2.0), y + 3, filefont, title);

    well(x + 7, y + 10, x + 157, y + 19, 0);

    qbutt(x + 8, y + 25, x + 44, y + 32);
    qbutt(x + 64, y + 25, x + 100, y + 32);
    qbutt(x + 120, y + 25, x + 156, y + 32);
    qouttextxy(x + 9, y + 26, filefont, filter);
    qouttextxy(x + 66, y + 26, filefont, "*.*");
    qouttextxy(x + 122, y + 26, filefont, callfilter);

    well(x + 8, y + 40, x + 146, y + 148, 253);

    qbutt(x + 150, y + 40, x + 160, y + 148);
    qbutt(x + 150, y + 40, x + 160, y + 51);
    qouttextxy(x + 153, y + 44, filefont, "-");
    qbutt(x + 150, y + 137, x + 160, y + 148);
    qouttextxy(x + 153, y + 141, filefont, "+");

    qbutt(x + 8, y + 151, x + 146, y + 161);
    qouttextxy(x + 60, y + 154, filefont, "CANCEL");
}

// Moves the thumb to show `top` of the list: both bars drawn inside the
// track, the old one in 254, the new one in 255.
static void recalcslider(int top, int x, int y)
{
    int n = num_in_list;
    double f = (double)top / n;
    int pos = n < ROWS ? 0 : (int)(TRACK * (f < 0 ? 0 : f > 1 ? 1 : f));
    double s = (double)ROWS / n;
    slidesize = (int)(TRACK * (s > 1 ? 1 : s));
    qclip(x + 151, y + 54, x + 158, y + 135);
    qsetcolor(254);
    qbar(x + 151, y + 54 + oldslide, x + 158, y + 54 + oldslide + slidesize);
    oldslide = pos;
    qsetcolor(255);
    qbar(x + 151, y + 54 + oldslide, x + 158, y + 54 + oldslide + slidesize);
    qclip(0, 0, 319, 199);
}

//----------------------------------------------------------------------------
// Scrolling
//----------------------------------------------------------------------------

static void flash(int x, int y, int down)
{
    if (down) qxorbox(x + 150, y + 137, x + 160, y + 148, 254);
    else qxorbox(x + 150, y + 40, x + 160, y + 51, 254);
}

// One line towards the top: the rows move down by copying the display.
static void lineup(int x, int y)
{
    if (--curnum < 1) {
        curnum = 1;
        return;
    }
    moff();
    flash(x, y, 0);
    curpos = traverseup(curpos);
    for (int r = y + 132; r >= y + 41; r -= 7) qcopyscreen(x + 9, r, x + 145, r + 6, nullptr, x + 9, r + 7, nullptr);
    if (oldselect >= 0 && ++oldselect >= ROWS) oldselect = -1;
    displaylist(x, y, 0, 0);
    recalcslider(curnum, x, y);
    flash(x, y, 0);
    mon();
}

static void linedown(int x, int y)
{
    if (++curnum > num_in_list - ROWS) {
        curnum = num_in_list - ROWS;
        return;
    }
    moff();
    flash(x, y, 1);
    curpos = traversedown(curpos);
    qcopyscreen(x + 9, y + 48, x + 145, y + 147, nullptr, x + 9, y + 41, nullptr);
    if (oldselect >= 0) oldselect--;
    displaylist(x, y, ROWS - 1, ROWS - 1);
    recalcslider(curnum, x, y);
    flash(x, y, 1);
    mon();
}

// A page: the line rule fifteen times, then everything redrawn.
static void page(int x, int y, int down)
{
    moff();
    flash(x, y, down);
    for (int i = 0; i < ROWS; i++) {
        if (down) {
            if (++curnum > num_in_list - ROWS) curnum = num_in_list - ROWS;
            else curpos = traversedown(curpos);
        } else {
            if (--curnum < 1) curnum = 1;
            else curpos = traverseup(curpos);
        }
    }
    oldselect = -1;
    displaylist(x, y, 0, ROWS - 1);
    recalcslider(curnum, x, y);
    flash(x, y, down);
    mon();
}

// Drags an outline of the thumb along the track, then shows the part of
// the list it was let go at.
static void slidewithmouse(int x, int y)
{
    int lowest = y + 134 - slidesize;
    msetbounds(x + 151, y + 54, x + 160, lowest);
    moff();
    int top = mouse.y < lowest ? mouse.y : lowest;
    qxorbox(x + 151, top, x + 158, top + slidesize - 1, 254);
    while (mouse.buttons) {
        plat_mouse_poll();
        int now = mouse.y < lowest ? mouse.y : lowest;
        if (now == top) continue;
        qxorbox(x + 151, top, x + 158, top + slidesize - 1, 254);
        top = now;
        qxorbox(x + 151, top, x + 158, top + slidesize - 1, 254);
    }
    qxorbox(x + 151, top, x + 158, top + slidesize - 1, 254);
    mon();

    double f = (top - y - 53) / (double)TRACK;
    curnum = (int)(num_in_list * (f < 0 ? 0 : f > 1 ? 1 : f));
    // held to the range the line and page steps keep, so that they stay in
    // step with the entry on the top row
    if (curnum > num_in_list - ROWS) curnum = num_in_list - ROWS;
    if (curnum < 1) curnum = 1;
    curpos = head->next;
    for (int i = 1; curpos && i < curnum; i++) curpos = traversedown(curpos);

    moff();
    recalcslider(curnum, x, y);
    displaylist(x, y, 0, ROWS - 1);
    mon();
    msetbounds(x, y, x + 164, y + 164);
}

//----------------------------------------------------------------------------
// Choosing
//----------------------------------------------------------------------------

// Makes a root the current directory.  It stands only when it can be
// entered and read back; otherwise the old directory is entered again.
static int changedrive(const char *root)
{
    char old[4096], probe[4096];
    int known = plat_getcwd(old, sizeof old) == 0;
    if (plat_chdir(root) == 0 && plat_getcwd(probe, sizeof probe) == 0) return 1;
    if (known) plat_chdir(old);
    return 0;
}

static char *copyname(const char *name)
{
    size_t n = strlen(name) + 1;
    char *s = (char *)malloc(n);
    if (s) memcpy(s, name, n);
    return s;
}

static void startlist(int x, int y, const char *filter)
{
    curnum = 1;
    oldselect = -1;
    oldslide = 0;
    buildlist(filter);
    curpos = head->next;
    recalcslider(curnum, x, y);
    displaylist(x, y, 0, ROWS - 1);
}

// Highlights a row and, with a button down, acts on its entry: a file ends
// the dialog with a copy of its name, a directory or a root is entered and
// the list rebuilt.  Row 15, under the last row, has no entry.
static char *showselect(int x, int y, int row, int buttons, const char *filter, const char *title,
                        const char *callfilter)
{
    moff();
    int old = oldselect;
    oldselect = row < ROWS ? row : -1;
    if (old >= 0) displaylist(x, y, old, old);
    if (oldselect >= 0) displaylist(x, y, oldselect, oldselect);
    mon();
    if (!buttons || row >= ROWS || !curpos) return nullptr;

    fileentry *e = curpos;
    for (int i = 0; i < row; i++) e = traversedown(e); // past the end: the last entry
    if (e->attribute == -1) {
        if (!changedrive(e->name)) return nullptr;
    } else if (e->attribute & PLAT_A_DIR) {
        plat_chdir(e->name);
    } else {
        return copyname(e->name);
    }
    msetbounds(x, y, x + 164, y + 164);
    moff();
    qdrawfilesel(x, y, title, filter, callfilter);
    deletelist();
    startlist(x, y, filter);
    mon();
    return nullptr;
}

// The panel's outline, two pixels wide, by exclusive-or: drawn twice it is
// gone.
static void outline(int x, int y)
{
    qxorbox(x, y, x + 164, y + 1, 128);
    qxorbox(x, y + 163, x + 164, y + 164, 128);
    qxorbox(x, y + 2, x + 1, y + 162, 128);
    qxorbox(x + 163, y + 2, x + 164, y + 162, 128);
}

// Moves the panel with the mouse as an outline; on release it is drawn
// again where it was let go, over the background put back.
static void dragpanel(int *px, int *py, block background, const char *title, const char *filter,
                      const char *callfilter)
{
    int x = *px, y = *py;
    moff();
    int ox = mouse.x - x, oy = mouse.y - y;
    outline(x, y);
    msetbounds(ox, oy, 319 - 164 + ox, 199 - 164 + oy);
    while (mouse.buttons) {
        plat_mouse_poll();
        int nx = mouse.x - ox, ny = mouse.y - oy;
        nx = nx < 0 ? 0 : nx > 319 - 164 ? 319 - 164 : nx;
        ny = ny < 0 ? 0 : ny > 199 - 164 ? 199 - 164 : ny;
        if (nx == x && ny == y) continue;
        outline(x, y);
        x = nx;
        y = ny;
        outline(x, y);
    }
    outline(x, y);
    *px = x;
    *py = y;
    msetbounds(x, y, x + 164, y + 164);
    qputblock(0, 0, background, 0);
    qdrawfilesel(x, y, title, filter, callfilter);
    displaylist(x, y, 0, ROWS - 1);
    recalcslider(curnum, x, y);
    mon();
}

static int inside(int v, int lo, int hi) { return lo < v && v < hi; }

// The dialog.  Returns a new heap string with the chosen or typed name, or
// null for CANCEL or an extension that is not three characters long.
char *qfilesel(const char *extension, const char *title, int x, int y, block background)
{
    if (!extension || strlen(extension) != 3) return nullptr;
    char filter[8], callfilter[8];
    snprintf(callfilter, sizeof callfilter, "*.%s", extension);
    memcpy(filter, callfilter, sizeof filter);

    mon();
    mon();
    mon();
    noclick();
    moff();
    msetbounds(x, y, x + 164, y + 164);
    qdrawfilesel(x, y, title, filter, callfilter);
    slidesize = 0;
    startlist(x, y, filter);
    mon();

    char *result = nullptr;
    for (;;) {
        plat_mouse_poll();
        int mx = mouse.x, my = mouse.y, mb = mouse.buttons;

        if (plat_kbhit() || (mb && inside(mx, x + 8, x + 156) && inside(my, y + 11, y + 18))) {
            char name[NAMELEN];
            qclip(x + 8, y + 11, x + 156, y + 18);
            qtextcolor(254);
            qtexttransparent(0);
            int r = qeditstring(x + 9, y + 12, 0, filefont, NAMELEN - 1, name);
            wholeclip();
            if (r == 0) {
                result = copyname(name);
            } else {
                moff();
                qsetcolor(0);
                qbar(x + 8, y + 11, x + 156, y + 18);
                mon();
            }
        }

        if (!result && inside(mx, x + 8, x + 146) && inside(my, y + 40, y + 148)) {
            int row = (my - y - 40) / 7;
            if (row != oldselect || mb) result = showselect(x, y, row, mb, filter, title, callfilter);
        }
        if (result) break;

        int scroll = 0, cancel = 0;
        if (mb > 0) {
            if (inside(my, y + 25, y + 32)) {
                int changed = 1;
                if (inside(mx, x + 8, x + 44)) {
                    moff();
                    qbutt(x + 8, y + 25, x + 44, y + 32);
                    qtextcolor(255);
                    qtexttransparent(0);
                    qouttextxy(x + 9, y + 26, filefont, "*.");
                    char ext[4];
                    qclip(x + 21, y + 26, x + 60, y + 31);
                    qeditstring(x + 21, y + 26, 254, filefont, 3, ext);
                    wholeclip();
                    snprintf(filter, sizeof filter, "*.%s", ext);
                    mon();
                } else if (inside(mx, x + 64, x + 100)) {
                    snprintf(filter, sizeof filter, "*.*  ");
                } else if (inside(mx, x + 120, x + 156)) {
                    memcpy(filter, callfilter, sizeof filter);
                } else {
                    changed = 0;
                }
                if (changed) {
                    moff();
                    deletelist();
                    qdrawfilesel(x, y, title, filter, callfilter);
                    startlist(x, y, filter);
                    mon();
                }
            }
            if (inside(mx, x + 150, x + 160)) {
                if (inside(my, y + 40, y + 51)) scroll = 1;
                else if (inside(my, y + 137, y + 148)) scroll = 2;
                else if (inside(my, y + 54, y + 54 + oldslide)) scroll = 3;
                else if (inside(my, y + 54 + oldslide + slidesize, y + 137)) scroll = 4;
                else if (inside(my, y + 53 + oldslide, y + 55 + oldslide + slidesize)) slidewithmouse(x, y);
            }
            if (background && mouse.x >= x && mouse.x <= x + 164 && mouse.y >= y && mouse.y <= y + 11)
                dragpanel(&x, &y, background, title, filter, callfilter);
            if (inside(mx, x + 8, x + 146) && inside(my, y + 151, y + 161)) cancel = 1;
            if (mouse.buttons != 2) noclick();
        }
        if (cancel) break;

        switch (scroll) {
        case 1: lineup(x, y); break;
        case 2: linedown(x, y); break;
        case 3: page(x, y, 0); break;
        case 4: page(x, y, 1); break;
        }
    }

    deletelist();
    if (background) {
        moff();
        qputblock(0, 0, background, 0);
        mon();
    }
    msetbounds(0, 0, QMX_SYS.xres - 1, QMX_SYS.yres - 1);
    return result;
}

//----------------------------------------------------------------------------
// Text entry
//----------------------------------------------------------------------------

// Types a line at (x, y) in the text colour until Enter (0) or Escape (-1);
// the buffer receives the text either way.  Backspace clears the last
// character's cell to `colour`.  When the text would run past the right edge
// of the clipping rectangle the line shows its end instead.  Keys without a
// character code type nothing.
int qeditstring(int x, int y, int colour, qmxfont font, int maxlength, char *buffer)
{
    unsigned char width[256], height[256];
    if (maxlength > 255) maxlength = 255;
    int len = 0, first = 0, column = x, tall = 0, key = 0;
    uint8_t keep = currentcolor;
    int room = bx - x + 1 - 8; // the text and the cursor after it
    moff();
    for (;;) {
        qsetcolor(fore);
        while (!plat_kbhit()) {
            xc = (int16_t)column;
            yc = (int16_t)y;
            qflashcursor();
        }
        key = plat_getkey() & 0xFF;
        if (key == 13 || key == 27) break;
        int redraw = 0;
        if (key == 8) {
            if (!len) continue;
            len--;
            if (first > 0) {
                int used = 0;
                for (int i = first; i < len; i++) used += width[i];
                while (first > 0 && used + width[first - 1] <= room) used += width[--first];
                redraw = 1;
            } else {
                column -= width[len];
                qsetcolor(colour);
                if (width[len] && height[len]) qbar(column, y, column + width[len] - 1, y + height[len] - 1);
            }
        } else if (key >= 32 && len < maxlength) {
            char one[2] = {(char)key, 0};
            buffer[len] = (char)key;
            width[len] = (unsigned char)qgettextwidth(one, font);
            height[len] = (unsigned char)qgettextheight(one, font);
            if (height[len] > tall) tall = height[len];
            len++;
            if (column - x + width[len - 1] > room) {
                int used = 0;
                for (int i = first; i < len; i++) used += width[i];
                while (first < len - 1 && used > room) used -= width[first++];
                redraw = 1;
            } else {
                column += qoutchar(key, column, y, font);
            }
        }
        if (redraw) {
            qsetcolor(colour);
            if (tall) qbar(x, y, bx, y + tall - 1);
            column = x;
            for (int i = first; i < len; i++) column += qoutchar((unsigned char)buffer[i], column, y, font);
        }
    }
    buffer[len] = 0;
    currentcolor = keep;
    mon();
    return key == 13 ? 0 : -1;
}
