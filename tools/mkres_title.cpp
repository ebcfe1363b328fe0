// mkres_title.cpp - the title picture: a 320 x 200 picture with its own
// palette, drawn with the toolkit from a short description and written as
// PCX.  The description is a list of drawing steps, done in order (see
// data/title.txt for the words).
#include "mkres.h"

#include "qmx5.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

static block canvas;
static unsigned char tpal[768];
static std::map<char, std::vector<std::string>> glyphs; // big letters
static int ink[256];                    // sprite art characters

// 4 x 4 ordered-dither thresholds
static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The entry for the fractional position v between entries first and last,
// dithered by the pixel's place.
static int shade(double v, int first, int last, int x, int y)
{
    if (last < first) return first;
    int n = (int)std::floor(v);
    if (v - n > (bayer[y & 3][x & 3] + 0.5) / 16) n++;
    return n < first ? first : n > last ? last : n;
}

static double along(int i, int lo, int hi, int first, int last)
{
    return hi > lo ? first + (double)(last - first) * (i - lo) / (hi - lo) : first;
}

static void pixel(int x, int y, int colour)
{
    qsetcolor(colour);
    qputpixel(x, y);
}

static void gradient(int first, int last, int y0, int y1)
{
    for (int y = y0; y <= y1; y++)
        for (int x = 0; x < 320; x++) pixel(x, y, shade(along(y, y0, y1, first, last), first, last, x, y));
}

static uint32_t seed;
static int rnd(int n)
{
    seed = seed * 1103515245u + 12345u;
    return (int)((seed >> 16) % (uint32_t)n);
}

// Single stars, and every tenth one a small cross with a bright centre.
static void stars(int count, int first, int last, int y0, int y1)
{
    for (int i = 0; i < count; i++) {
        int x = rnd(320), y = y0 + rnd(y1 - y0 + 1), c = first + rnd(last - first + 1);
        if (i % 10 == 9) {
            pixel(x - 1, y, first);
            pixel(x + 1, y, first);
            pixel(x, y - 1, first);
            pixel(x, y + 1, first);
            c = last;
        }
        pixel(x, y, c);
    }
}

// The upper half of a disc standing on row cy, shaded from the top down and
// cut by widening stripes near its base.
static void sun(int cx, int cy, int r, int first, int last)
{
    for (int y = cy - r; y <= cy; y++) {
        int dy = cy - y;
        if (dy < r / 2 && dy % 6 < (r / 2 - dy) * 4 / (r / 2)) continue;
        int half = (int)std::sqrt((double)r * r - (double)dy * dy);
        for (int x = cx - half; x <= cx + half; x++) pixel(x, y, shade(along(y, cy - r, cy, first, last), first, last, x, y));
    }
}

// A floor of lines running to (cx, y0) and of cross lines coming closer
// together towards it, brighter towards the viewer.
static void floorgrid(int y0, int y1, int cx, int spacing, int first, int last)
{
    for (int i = -20; i <= 20; i++) {
        int px = cx;
        for (int y = y0 + 1; y <= y1; y++) {
            int x = cx + i * spacing * (y - y0) / (y1 - y0);
            qsetcolor((int)along(y, y0, y1, first, (first + last) / 2));
            qline(px, y - 1, x, y);
            px = x;
        }
    }
    for (int k = 1;; k++) {
        int y = y0 + k * k / 2 + k;
        if (y > y1) break;
        qsetcolor((int)(along(y, y0, y1, first, last) + 0.5));
        qline(0, y, 319, y);
    }
}

static int glyphwidth(char c)
{
    if (c == ' ') return 3;
    auto g = glyphs.find(c);
    if (g == glyphs.end()) die("no glyph for '%c'", c);
    return (int)g->second[0].size();
}

// Big letters: every lit cell of a glyph a scale x scale block, with a
// shadow, an outline, a fill shaded over the glyph's height and a bright
// top edge wherever the cell above is empty.
static void word(const std::string &xs, int y, int scale, int first, int last, int outline, int shadow, const std::string &text)
{
    int width = 0;
    for (char c : text) width += (glyphwidth(c) + 1) * scale;
    width -= scale;
    int x0 = xs == "centre" ? (320 - width) / 2 : number(xs, -320, 320);
    int off = scale / 3 > 0 ? scale / 3 : 1;
    for (int pass = 0; pass < 3; pass++) {
        int x = x0;
        for (char c : text) {
            if (c != ' ') {
                const std::vector<std::string> &g = glyphs[c];
                int h = (int)g.size() * scale;
                for (int r = 0; r < (int)g.size(); r++)
                    for (int k = 0; k < (int)g[r].size(); k++) {
                        if (g[r][k] != '#') continue;
                        int cx = x + k * scale, cy = y + r * scale;
                        if (pass == 0) {
                            qsetcolor(shadow);
                            qbar(cx + off, cy + off, cx + scale - 1 + off, cy + scale - 1 + off);
                        } else if (pass == 1) {
                            qsetcolor(outline);
                            qbar(cx - 1, cy - 1, cx + scale, cy + scale);
                        } else {
                            int top = r == 0 || g[r - 1][k] != '#';
                            for (int py = 0; py < scale; py++)
                                for (int px = 0; px < scale; px++) {
                                    int c2 = top && py == 0 ? last : shade(along(r * scale + py, 0, h - 1, first, last - 1), first, last - 1, cx + px, cy + py);
                                    pixel(cx + px, cy + py, c2);
                                }
                        }
                    }
            }
            x += (glyphwidth(c) + 1) * scale;
        }
    }
}

static void text(const std::string &xs, int y, int colour, int shadow, const std::string &s)
{
    int x = xs == "centre" ? (320 - qgettextwidth(s.c_str(), nullptr)) / 2 : number(xs, -320, 320);
    qtexttransparent(0);
    qtextcolor(shadow);
    qouttextxy(x + 1, y + 1, nullptr, s.c_str());
    qtextcolor(colour);
    qouttextxy(x, y, nullptr, s.c_str());
}

// Pixel art magnified as in the editor's grid: cells of scale x scale with a
// one-pixel line of the grid colour between them.
static void sprite(int x0, int y0, int scale, int gridcolour, int bg, const std::vector<std::string> &rows)
{
    int w = (int)rows[0].size(), h = (int)rows.size();
    qsetcolor(gridcolour);
    qbar(x0, y0, x0 + w * (scale + 1), y0 + h * (scale + 1));
    for (int r = 0; r < h; r++)
        for (int k = 0; k < w; k++) {
            char c = rows[r][k];
            qsetcolor(c == '.' ? bg : ink[(unsigned char)c]);
            int x = x0 + 1 + k * (scale + 1), y = y0 + 1 + r * (scale + 1);
            qbar(x, y, x + scale - 1, y + scale - 1);
        }
}

struct step {
    srcline head;
    std::vector<std::string> rows;      // the art under a glyph or sprite
};

static int entry(const std::string &w) { return number(w, 0, 255); }
static int coord(const std::string &w) { return number(w, -320, 320); }

static void need(const step &s, size_t words)
{
    if (s.head.word.size() != words) die("%s takes %d words", s.head.word[0].c_str(), (int)words - 1);
}

static void dostep(const step &s)
{
    const std::vector<std::string> &w = s.head.word;
    const std::string &k = w[0];
    if (k == "glyph") {
        need(s, 2);
        if (w[1].size() != 1) die("a glyph is one character");
        if (s.rows.empty()) die("a glyph without rows");
        for (const std::string &r : s.rows)
            if (r.size() != s.rows[0].size() || r.find_first_not_of(".#") != std::string::npos) die("glyph rows are '.' and '#', all of one width");
        glyphs[w[1][0]] = s.rows;
    } else if (k == "ink") {
        need(s, 3);
        if (w[1].size() != 1 || w[1] == ".") die("ink takes one character (not '.') and an entry");
        ink[(unsigned char)w[1][0]] = entry(w[2]);
    } else if (k == "gradient") {
        need(s, 5);
        gradient(entry(w[1]), entry(w[2]), number(w[3], 0, 199), number(w[4], 0, 199));
    } else if (k == "stars") {
        need(s, 7);
        seed = (uint32_t)number(w[6], 0, 1000000000);
        int first = entry(w[2]), y0 = number(w[4], 0, 199);
        stars(number(w[1], 0, 10000), first, number(w[3], first, 255), y0, number(w[5], y0, 199));
    } else if (k == "sun") {
        need(s, 6);
        sun(coord(w[1]), coord(w[2]), number(w[3], 2, 200), entry(w[4]), entry(w[5]));
    } else if (k == "grid") {
        need(s, 7);
        floorgrid(number(w[1], 0, 198), number(w[2], 1, 199), coord(w[3]), number(w[4], 1, 320), entry(w[5]), entry(w[6]));
    } else if (k == "word") {
        need(s, 9);
        word(w[1], coord(w[2]), number(w[3], 1, 40), entry(w[4]), entry(w[5]), entry(w[6]), entry(w[7]), w[8]);
    } else if (k == "text") {
        need(s, 6);
        text(w[1], coord(w[2]), entry(w[3]), entry(w[4]), w[5]);
    } else if (k == "sprite") {
        need(s, 6);
        if (s.rows.empty()) die("a sprite without rows");
        for (const std::string &r : s.rows) {
            if (r.size() != s.rows[0].size()) die("sprite rows of different widths");
            for (char c : r)
                if (c != '.' && ink[(unsigned char)c] < 0) die("'%c' has no ink", c);
        }
        sprite(coord(w[1]), coord(w[2]), number(w[3], 1, 40), entry(w[4]), entry(w[5]), s.rows);
    } else {
        die("\"%s\" is not a drawing step", k.c_str());
    }
}

int mktitle(const char *src, const char *out)
{
    static const char *const words[] = {"glyph", "ink", "gradient", "stars", "sun", "grid", "word", "text", "sprite", "ramp"};
    for (int &c : ink) c = -1;
    bool seen[256] = {};
    std::vector<step> steps;
    int open = -1;                      // the glyph or sprite taking rows
    for (const srcline &l : readsource(src)) {
        srcno = l.number;
        if (l.word.empty()) {
            if (l.text.empty() || l.text[0] != ';') open = -1;
            continue;
        }
        int keyword = isnumber(l.word[0]);
        for (const char *kw : words) keyword |= l.word[0] == kw;
        if (keyword) {
            steps.push_back(step{l, {}});
            open = l.word[0] == "glyph" || l.word[0] == "sprite" ? (int)steps.size() - 1 : -1;
        } else if (open >= 0) {
            steps[open].rows.push_back(l.text);
        } else {
            die("\"%s\" is not a drawing step", l.word[0].c_str());
        }
    }
    canvas = qallocblock(320, 200);
    if (!canvas) die("out of memory");
    qsetscreen(canvas);
    for (const step &s : steps) {
        srcno = s.head.number;
        if (!palline(s.head, tpal, seen)) dostep(s);
    }
    srcno = 0;
    qnormscreen();
    if (qsavepcx(out, canvas, tpal) != 0) die("could not write %s", out);
    qfreeblock(canvas);
    return 0;
}
