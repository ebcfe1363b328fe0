// fill.cpp - the seed fill of a 4-connected region.
//
// Spans are kept on an explicit stack that grows on the heap, so a fill of
// any size uses no recursion and no memory per pixel.  Each stack entry is a
// run of a row still to be explored, with the direction in which its parent
// run lies; a child run that reaches past its parent's ends is also explored
// back toward the parent's row ("leaks" around a corner).  Every pixel is
// read a small, fixed number of times, so the time follows the pixels
// filled.  If the stack cannot grow, the fill stops where it stands: what is
// filled stays filled and nothing else is touched.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>
#include <cstring>

QMX_PATCH("fill", 1.0f);

struct fill_span {
    int y;      // the row to explore
    int xl, xr; // columns of the parent run next to it
    int dy;     // +1: the parent lies above; -1: below
};

static fill_span *stack;
static size_t nstack, maxstack;

// Pushes a run of row y when y lies inside the clip; 0 when out of memory.
static int push(int y, int xl, int xr, int dy)
{
    if (y < ty || y > by) return 1;
    if (nstack == maxstack) {
        size_t n = maxstack ? maxstack * 2 : 1024;
        fill_span *p = (fill_span *)realloc(stack, n * sizeof *p);
        if (!p) return 0;
        stack = p;
        maxstack = n;
    }
    stack[nstack++] = {y, xl, xr, dy};
    return 1;
}

// First column at or after x, up to limit + 1, whose pixel is not c.
static int run_right(const unsigned char *row, int x, int limit, unsigned char c)
{
    const uint64_t all = 0x0101010101010101ull * c;
    while (x + 8 <= limit + 1) {
        uint64_t w;
        memcpy(&w, row + x, 8);
        if (w != all) break;
        x += 8;
    }
    while (x <= limit && row[x] == c) x++;
    return x;
}

// First column at or before x, down to limit - 1, whose pixel is not c.
static int run_left(const unsigned char *row, int x, int limit, unsigned char c)
{
    const uint64_t all = 0x0101010101010101ull * c;
    while (x - 8 >= limit - 1) {
        uint64_t w;
        memcpy(&w, row + x - 7, 8);
        if (w != all) break;
        x -= 8;
    }
    while (x >= limit && row[x] == c) x--;
    return x;
}

// Replaces the 4-connected region of the seed's colour around (x, y),
// inside the clipping rectangle, by currentcolor.
void qregionfill(int x, int y)
{
    if (!in_clip(x, y)) return;
    const unsigned char old = *dest_at(x, y), fill = currentcolor;
    if (old == fill) return;
    nstack = 0;
    // the seed's row going up, and the row below it going down
    int ok = push(y + 1, x, x, 1) && push(y, x, x, -1);
    while (ok && nstack) {
        const fill_span s = stack[--nstack];
        unsigned char *row = dest_at(0, s.y);
        const int x1 = s.xl, x2 = s.xr, dy = s.dy;
        int cx = x1, l;
        if (row[x1] == old) {
            // the run through x1 reaches left, maybe past the parent
            l = run_left(row, x1, tx, old) + 1;
            if (l < x1) ok &= push(s.y - dy, l, x1 - 1, -dy);
        } else {
            // the first pixel of the parent's columns that has the old colour
            const void *hit = x2 > x1 ? memchr(row + x1 + 1, old, (size_t)(x2 - x1)) : nullptr;
            if (!hit) continue;
            l = cx = (int)((const unsigned char *)hit - row);
        }
        while (ok) {
            const int e = run_right(row, cx + 1, bx, old); // the run is l..e-1
            memset(row + l, fill, (size_t)(e - l));
            ok &= push(s.y + dy, l, e - 1, dy);
            if (e > x2 + 1) ok &= push(s.y - dy, x2 + 1, e - 1, -dy);
            if (e + 1 > x2) break;
            const void *hit = memchr(row + e + 1, old, (size_t)(x2 - e));
            if (!hit) break;
            l = cx = (int)((const unsigned char *)hit - row);
        }
    }
    free(stack);
    stack = nullptr;
    nstack = maxstack = 0;
}
