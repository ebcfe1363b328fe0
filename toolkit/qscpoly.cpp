// qscpoly.cpp - filled polygons by scan conversion: each scan line gets the
// sorted list of columns where the polygon's edges cross it.
//
// The lists cover the rows 0 .. yres - 1 of the destination that also lie
// within the buffers given to qinitpoly; rows beyond the buffers are neither
// converted nor drawn.  The list array ends with a mark, so a converted
// polygon knows its own rows even if the buffers change before it is drawn
// or freed.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <algorithm>
#include <cstdlib>

QMX_PATCH("qscpoly", 1.0f);

static int16_t end_mark; // xlists[rows] points here

// Rows of a converted polygon.
static int rows_of(const scanpoly *poly)
{
    int n = 0;
    while (poly->xlists[n] != &end_mark) n++;
    return n;
}

// Appends a crossing to a row's list.  Lists grow to the next power of two,
// so the count alone tells the room.  0 when out of memory, or when the row
// already holds the 32767 crossings its 16-bit size can count.
static int append(scanpoly *poly, int row, int x)
{
    int n = poly->xbytes[row] / 2;
    if (n >= 32767) return 0;
    if ((n & (n - 1)) == 0) { // 0, 1, 2, 4, ...: full
        int16_t *p = (int16_t *)realloc(poly->xlists[row], (size_t)(n ? 2 * n : 1) * sizeof(int16_t));
        if (!p) return 0;
        poly->xlists[row] = p;
    }
    poly->xlists[row][n] = (int16_t)x;
    poly->xbytes[row] = (uint16_t)(2 * (n + 1));
    return 1;
}

// Converts the polygon: for every edge but the horizontal ones, one crossing
// on each row from just below its top end to its bottom end inclusive, at
// the column stepped in 8-bit fixed point.  When memory runs out the result
// is an empty polygon.
void qscan_convertpoly(const polypoint *points, int n, scanpoly *poly)
{
    const int rows = poly_rows();
    poly->xlists = (int16_t **)calloc((size_t)rows + 1, sizeof(int16_t *));
    poly->xbytes = (uint16_t *)calloc((size_t)rows + 1, sizeof(uint16_t));
    if (!poly->xlists || !poly->xbytes) {
        free(poly->xlists);
        free(poly->xbytes);
        poly->xlists = nullptr;
        poly->xbytes = nullptr;
        return;
    }
    poly->xlists[rows] = &end_mark;
    for (int i = 0; i < n; i++) {
        polypoint a = points[i], b = points[i + 1 < n ? i + 1 : 0];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        const int step = (b.x - a.x) * 256 / (b.y - a.y);
        const int first = std::max(a.y + 1, 0), last = std::min((int)b.y, rows - 1);
        long col = a.x * 256L + step * (long)(first - a.y);
        for (int row = first; row <= last; row++, col += step)
            if (!append(poly, row, (int)(col >> 8))) {
                qfree_scanpoly(poly);
                return;
            }
    }
    for (int row = 0; row < rows; row++)
        if (poly->xbytes[row] >= 4) std::sort(poly->xlists[row], poly->xlists[row] + poly->xbytes[row] / 2);
}

// Draws the converted polygon moved by (xoffset, yoffset): the crossings of
// each row in pairs, each pair as hline(right, left, row) or qhline.
void qdraw_scanpoly(int xoffset, int yoffset, scanpoly *poly, void (*hline)(int, int, int))
{
    if (!poly->xlists || !poly->xbytes) return;
    const int rows = std::min(rows_of(poly), (int)QMX_SYS.yres);
    for (int r = 0; r < rows; r++) {
        const int row = yoffset + r, n = poly->xbytes[r] / 2;
        if (n < 2 || row < 0 || row >= QMX_SYS.yres) continue;
        const int16_t *c = poly->xlists[r];
        for (int k = 0; k + 1 < n; k += 2) {
            if (hline) hline(xoffset + c[k + 1], xoffset + c[k], row);
            else qhline(xoffset + c[k + 1], xoffset + c[k], row);
        }
    }
}

void qfree_scanpoly(scanpoly *poly)
{
    if (poly->xlists)
        for (int r = 0; poly->xlists[r] != &end_mark; r++) free(poly->xlists[r]);
    free(poly->xlists);
    free(poly->xbytes);
    poly->xlists = nullptr;
    poly->xbytes = nullptr;
}
