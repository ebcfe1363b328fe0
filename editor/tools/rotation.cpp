// rotation.cpp - free rotation.  The work image, centred and given a border
// of colour 0, becomes an 84 x 84 texture drawn as a square whose corners
// are turned with integer sine and cosine tables about the screen's centre;
// the whole screen is the work area while the command runs.  It changes
// slots of the bank only, never the work buffer.
#include "tools/rotation.h"

#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/trim.h"
#include "platform.h"

#include <algorithm>
#include <cmath>

int32_t rcos[360], rsin[360];
int16_t scmade;
polypoint rpt[4], rpt2[4];
int32_t startrot = 1, endrot = 10;

static const int16_t bitx[4] = {0, 83, 83, 0}, bity[4] = {0, 0, 83, 83};

// One entry a degree, with pi taken as 3.1415: rsin[90] is 1023.
void makesin_cos_tables(void)
{
    for (int i = 0; i < 360; i++) {
        double a = i * 3.1415 / 180;
        rcos[i] = (int32_t)(1024 * cos(a));
        rsin[i] = (int32_t)(1024 * sin(a));
    }
    scmade = 1;
}

// Products in 32 bits, shifted arithmetically (toward minus infinity).
void rotatepoly(int cx, int cy, int angle)
{
    for (int i = 0; i < 4; i++) {
        int32_t dx = rpt[i].x - cx, dy = rpt[i].y - cy;
        rpt2[i].x = (int16_t)(cx + ((dx * rcos[angle] - dy * rsin[angle]) >> 10));
        rpt2[i].y = (int16_t)(cy + ((dx * rsin[angle] + dy * rcos[angle]) >> 10));
        rpt2[i].sx = bitx[i];
        rpt2[i].sy = bity[i];
    }
}

// The frame at `angle` degrees on a cleared work area (the square reaches
// 60 pixels from the centre at most), so nothing of an earlier frame stays.
static void drawframe(block texture, int angle)
{
    qsetcolor(0);
    qbar(100, 40, 220, 160);
    rotatepoly(160, 100, angle);
    qtexturedpoly(rpt2, 4, 0, 0, texture, 0);
}

// The work image in the middle of a cleared screen, cut with its border as
// the texture; the work image is freed.
static block maketexture(block *work)
{
    moff();
    qcls(0);
    qputblock(100, 100, *work, 0);
    qfreeblock(*work);
    *work = nullptr;
    block texture = qnewblock(90, 90, 173, 173);
    qcls(0);
    return texture;
}

// The next angle of a series, kept within 0..359.
static float advance(float a, float step)
{
    a += step;
    if (a > 359) a -= 360;
    if (a < 0) a += 360;
    return a;
}

//----------------------------------------------------------------------------
// One Frame: the angle set by hand, the result stored in the current slot
//----------------------------------------------------------------------------

static void oneframe(block texture)
{
    static const struct {
        int16_t x1, x2, tx;
        const char *label;
    } strip[] = {{0, 10, 1, "-"}, {10, 44, 11, "0"}, {44, 54, 45, "+"}, {60, 95, 62, "DONE"}, {100, 135, 102, "QUIT"}};
    for (auto &b : strip) {
        qbutt(b.x1, 0, b.x2, 10);
        qmxprintf(b.tx, 1, nullptr, "%s", b.label);
    }
    msetbounds(0, 0, 135, 10);
    qclip(0, 0, 319, 199);
    qnormscreen();
    drawframe(texture, 0);
    noclick();
    mon();
    float a = 0;
    for (;;) {
        readmouse();
        clampmouse(0, 0, 135, 10);
        if (!pbut) {
            plat_busy(0);
            continue;
        }
        int x = px;
        if (x > 60) {
            if (x < 100) storeslot(snum, qnewblock(127, 67, 190, 130));
            break;
        }
        if (x < 10) {
            if (pbut == 1) noclick();
            a -= pbut == 1 ? 1 : 2;
            if (a < 0) a += 360;
        } else if (x > 10 && x < 44) {
            a = (float)(int)((a + 90.0f) * 0.011111111f) * 90.0f; // the next quarter, in single precision
        } else if (x > 44 && x < 60) {
            if (pbut == 1) noclick();
            a += pbut == 1 ? 1 : 2;
        } else {
            continue;
        }
        if (a > 359) a -= 360;
        if (x > 10 || pbut != 1) { // a held button repeats at the retrace's pace
            plat_busy(1);
            qretrace();
        }
        moff();
        qmxprintf(11, 1, nullptr, "%3i", (int)a);
        drawframe(texture, (int)a);
        mon();
    }
    plat_busy(0);
}

//----------------------------------------------------------------------------
// Multiple Frames: a full turn spread over the slots startrot..endrot
//----------------------------------------------------------------------------

// The first column from x1 toward x2 (or row, for rows) holding a non-zero
// pixel across the span lo..hi of the other axis; `none` when there is none.
static int edge(int from, int to, int lo, int hi, int columns, int none)
{
    int d = from < to ? 1 : -1;
    for (int i = from; i != to + d; i += d)
        for (int j = lo; j <= hi; j++)
            if (columns ? qgetpixel(i, j) : qgetpixel(j, i)) return i;
    return none;
}

static void frames(block texture)
{
    int backwards = endrot < startrot;
    if (backwards) std::swap(startrot, endrot);
    const float step = (backwards ? -360.0f : 360.0f) / (float)(endrot - startrot + 1);
    int minx = 160, maxx = 160, miny = 100, maxy = 100;
    float a = 0;
    for (int32_t k = startrot; k <= endrot; k++) {
        qsetcolor(0);
        qmxprintf(0, 0, nullptr, "Calculating Maximum sprite size");
        qmxprintf(0, 8, nullptr, "X: %i  Y: %i   ", maxx - minx, maxy - miny);
        drawframe(texture, (int)a);
        int r = edge(209, 2, 50, 149, 1, 1), b = edge(149, 9, 110, 209, 0, 8);
        int l = edge(111, 318, 50, 149, 1, 319), t = edge(51, 198, 110, 209, 0, 199);
        if (l < r && t < b) {
            minx = std::min(minx, l), maxx = std::max(maxx, r);
            miny = std::min(miny, t), maxy = std::max(maxy, b);
        }
        a = advance(a, step);
    }
    minx = std::max(minx, 127), miny = std::max(miny, 67);
    maxx = std::min(maxx, 190), maxy = std::min(maxy, 130);
    qcls(0);
    a = 0;
    for (int32_t k = startrot; k <= endrot; k++) {
        qmxprintf(0, 0, nullptr, "Frame:%i  Degrees:%2.2f     ", k, a);
        drawframe(texture, (int)a);
        a = advance(a, step);
        storeslot(k, qnewblock(minx, miny, maxx, maxy));
    }
    if (backwards) std::swap(startrot, endrot);
}

//----------------------------------------------------------------------------
// The command
//----------------------------------------------------------------------------

// Column x (or row) of the work buffer holds a non-zero pixel.
static int used(int i, int columns)
{
    for (int j = 0; j < 64; j++)
        if (columns ? spr[i][j] : spr[j][i]) return 1;
    return 0;
}

// The bounding box of the work buffer's pixels, moved to the middle of the
// preview and cut as the 64 x 64 work image; null when the pixels do not
// span two columns and two rows.
static block centred(void)
{
    int xmax = 63, ymax = 63, xmin = 0, ymin = 0;
    while (xmax >= 0 && !used(xmax, 1)) xmax--;
    while (ymax >= 0 && !used(ymax, 0)) ymax--;
    while (xmin < 64 && !used(xmin, 1)) xmin++;
    while (ymin < 64 && !used(ymin, 0)) ymin++;
    if (!(xmax > xmin && ymax > ymin)) return nullptr;
    block box = qnewblock(PREVIEW.x1 + xmin, PREVIEW.y1 + ymin, PREVIEW.x1 + xmax, PREVIEW.y1 + ymax);
    qsetcolor(0);
    qbar(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2);
    qputblock(PREVIEW.x1 + 31 - (xmax - xmin) / 2, PREVIEW.y1 + 31 - (ymax - ymin) / 2, box, 0);
    qfreeblock(box);
    block work = box ? qnewblock(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2) : nullptr;
    qcopyscreen(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2, background, PREVIEW.x1, PREVIEW.y1, nullptr);
    return work;
}

// The menu's raised panels and their texts.
static const struct {
    int16_t x1, y1, x2, y2;
} panels[] = {{70, 30, 250, 80}, {70, 80, 250, 180}, {80, 50, 240, 60}, {80, 140, 240, 150}, {80, 160, 240, 170},
              {129, 90, 139, 100}, {129, 120, 139, 130}, {183, 90, 193, 100}, {183, 120, 193, 130}};
static const struct {
    int16_t x, y;
    const char *text;
} labels[] = {{116, 34, "Rotate Menu"}, {75, 91, "Start"}, {85, 121, "End"}, {128, 51, "One Frame"},
              {100, 141, "Multiple Frames"}, {144, 161, "Done"}, {130, 91, "-"}, {130, 121, "-"}, {184, 91, "+"}, {184, 121, "+"}};

// A stepper of the menu: the left button steps once per click, the others
// by 2 at each poll, at the retrace's pace.
static void stepper(int32_t *value, int y, int sign)
{
    int left = mouse.buttons == 1;
    *value = std::clamp(*value + sign * (left ? 1 : 2), (int32_t)0, (int32_t)2000);
    moff();
    qmxprintf(146, y, nullptr, "%4i", *value);
    mon();
    if (left) {
        noclick();
    } else {
        plat_busy(1);
        qretrace();
    }
}

void rotatefreehand(void)
{
    moff();
    coverscreen();
    erasecross();
    block work = centred(), texture = nullptr;
    if (!work) {
        uncoverscreen();
        mon();
        return;
    }
    for (auto &p : panels) qbutt(p.x1, p.y1, p.x2, p.y2);
    qtexttransparent(2);
    qtextcolor(253);
    qtextbackground(254);
    for (auto &l : labels) qmxprintf(l.x, l.y, nullptr, "%s", l.text);
    qmxprintf(146, 91, nullptr, "%4i", startrot);
    qmxprintf(146, 121, nullptr, "%4i", endrot);
    msetbounds(70, 30, 250, 180);
    mon(); // twice: the panel has hidden the cursor once already
    mon();
    if (!scmade) makesin_cos_tables();
    static const int16_t corners[4][2] = {{118, 58}, {201, 58}, {201, 141}, {118, 141}};
    for (int i = 0; i < 4; i++) {
        rpt[i].x = corners[i][0];
        rpt[i].y = corners[i][1];
    }
    for (;;) {
        readmouse();
        clampmouse(70, 30, 250, 180);
        if (!mouse.buttons) {
            plat_busy(0);
            continue;
        }
        if (hitbutton(129, 90, 139, 100)) stepper(&startrot, 91, -1);
        else if (hitbutton(129, 120, 139, 130)) stepper(&endrot, 121, -1);
        else if (hitbutton(183, 90, 193, 100)) stepper(&startrot, 91, 1);
        else if (hitbutton(183, 120, 193, 130)) stepper(&endrot, 121, 1);
        else if (hitbutton(80, 160, 240, 170)) break;
        else if (hitbutton(80, 50, 240, 60) || hitbutton(80, 140, 240, 150)) {
            int one = hitbutton(80, 50, 240, 60);
            texture = maketexture(&work);
            if (one) oneframe(texture);
            else frames(texture);
            break;
        }
    }
    plat_busy(0);
    qfreeblock(texture);
    qfreeblock(work);
    noclick();
    covered(0);
    msetbounds(0, 0, 319, 199);
}
