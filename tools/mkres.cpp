// mkres - makes the program's data files from their text sources in data/,
// each written by the toolkit's own writer, and pictures of them for the
// documentation.
//
//   mkres pal   PALETTE.txt OUT.pal        the default palette
//   mkres icons ICONS.txt PAL OUT.bin      the icon bank, with the palette PAL
//   mkres font  FONT.txt OUT.qfn           the small font
//   mkres title TITLE.txt OUT.pcx          the title picture
//   mkres sheet BANK PAL OUT.png           every icon of a bank, magnified and numbered
//   mkres shot  DUMP OUT.png SCALE         a qspr-script screen dump, magnified
//
// A fault in a source is reported with its file and line, and nothing is
// written.
#include "mkres.h"

#include "common/host.h"
#include "qmx5.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

// The source being read and the line being handled, both used by die; srcno 0 means the fault
// belongs to the whole file rather than one line.
const char *srcname;
int srcno;

// Prints "mkres: file:line: ", "mkres: file: " when srcno is 0, or just "mkres: " before any
// source, then the message, and exits with status 1, so no caller goes on past a fault.
void die(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    if (srcname && srcno) fprintf(stderr, "mkres: %s:%d: ", srcname, srcno);
    else if (srcname) fprintf(stderr, "mkres: %s: ", srcname);
    else fputs("mkres: ", stderr);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fputc('\n', stderr);
    exit(1);
}

// Splits every line into words: spaces separate words, a ';' outside quotes ends the line's words,
// and a quoted word keeps its spaces but loses its quotes. Also sets srcname and resets srcno, so
// later faults name this file.
std::vector<srcline> readsource(const char *path)
{
    srcname = path;
    srcno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) die("cannot read: %s", strerror(errno));
    std::vector<srcline> lines;
    std::string s;
    while (std::getline(in, s)) {
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
        srcline l;
        l.number = (int)lines.size() + 1;
        l.text = s;
        size_t i = 0;
        while (i < s.size()) {
            if (isspace((unsigned char)s[i])) {
                i++;
                continue;
            }
            if (s[i] == ';') break;
            size_t j;
            if (s[i] == '"') { // to the closing quote, or the end of the line
                j = s.find('"', i + 1);
                if (j == std::string::npos) j = s.size();
                l.word.push_back(s.substr(i + 1, j - i - 1));
                // Steps past the closing quote; with none, j is s.size(), so i lands one past the
                // end, which still ends the loop.
                i = j + 1;
                continue;
            }
            for (j = i; j < s.size() && !isspace((unsigned char)s[j]); j++) {}
            l.word.push_back(s.substr(i, j - i));
            i = j;
        }
        lines.push_back(l);
    }
    return lines;
}

// True for an optional '-' followed by at least one digit and nothing else; "", "-" and "+5" give
// 0.
int isnumber(const std::string &word)
{
    size_t i = word[0] == '-' ? 1 : 0;
    if (i >= word.size()) return 0;
    for (; i < word.size(); i++)
        if (!isdigit((unsigned char)word[i])) return 0;
    return 1;
}

int number(const std::string &word, int lo, int hi)
{
    // Words longer than 9 characters are refused before atoi, so the value always fits an int:
    // "-12345678" passes the length test, "1234567890" does not.
    if (!isnumber(word) || word.size() > 9) die("\"%s\" is not a number", word.c_str());
    int v = atoi(word.c_str());
    if (v < lo || v > hi) die("%d is not within %d to %d", v, lo, hi);
    return v;
}

//----------------------------------------------------------------------------
// Palettes
//----------------------------------------------------------------------------

static void setentry(unsigned char *pal, bool *seen, int n, const int *rgb)
{
    // A duplicate is a fault whether it comes from two plain lines, two ramps that overlap, or a
    // ramp and a line.
    if (seen[n]) die("entry %d is given twice", n);
    seen[n] = true;
    for (int c = 0; c < 3; c++) pal[3 * n + c] = (unsigned char)rgb[c];
}

// Returns 0 when the line is neither a ramp nor begins with a number, leaving the report to the
// caller; a plain entry is "N R G B", with any further words ignored.
int palline(const srcline &l, unsigned char *pal, bool *seen)
{
    const std::vector<std::string> &w = l.word;
    if (w.empty()) return 0;
    if (w[0] == "ramp") {
        size_t n = 3;
        while (n < w.size() && isnumber(w[n])) n++;
        int keys = (int)(n - 3) / 3;
        if (w.size() < 3 || (n - 3) % 3 || keys < 2 || keys > 3) die("a ramp takes its first and last entry and two or three colours");
        // LAST must exceed FIRST, so count is at least 2 and count - 1 never divides by zero.
        int first = number(w[1], 0, 254), last = number(w[2], first + 1, 255);
        int key[3][3];
        for (int k = 0; k < keys; k++)
            for (int c = 0; c < 3; c++) key[k][c] = number(w[3 + 3 * k + c], 0, 63);
        int count = last - first + 1;
        for (int i = 0; i < count; i++) {
            // with three colours the middle one is reached half way
            double t = (double)i / (count - 1), u = t;
            const int *a = key[0], *b = key[1];
            if (keys == 3) {
                if (t <= 0.5) u = t * 2;
                else {
                    a = key[1];
                    b = key[2];
                    u = (t - 0.5) * 2;
                }
            }
            int rgb[3];
            // Rounds to the nearest step: keys 0 and 63 over 16 entries give entry 5 t = 5/15, and
            // 0 + 63 / 3 + 0.5 = 21.5 truncates to 21.
            for (int c = 0; c < 3; c++) rgb[c] = (int)(a[c] + (b[c] - a[c]) * u + 0.5);
            setentry(pal, seen, first + i, rgb);
        }
        return 1;
    }
    if (!isnumber(w[0])) return 0;
    if (w.size() < 4) die("an entry takes its number and red, green and blue");
    int rgb[3] = {number(w[1], 0, 63), number(w[2], 0, 63), number(w[3], 0, 63)};
    setentry(pal, seen, number(w[0], 0, 255), rgb);
    return 1;
}

// Fails unless the file now holds exactly size bytes (for the writers that
// report nothing).
static void checkwritten(const char *path, long size)
{
    FILE *f = fopen(path, "rb");
    long n = -1;
    // n stays -1 when the file cannot be opened or measured, so those cases fail as well.
    if (f && fseek(f, 0, SEEK_END) == 0) n = ftell(f);
    if (f) fclose(f);
    if (n != size) die("could not write %s", path);
}

static int mkpal(const char *src, const char *out)
{
    unsigned char pal[768] = {};
    bool seen[256] = {};
    for (const srcline &l : readsource(src)) {
        srcno = l.number;
        if (!l.word.empty() && !palline(l, pal, seen)) die("not a palette entry or ramp");
    }
    srcno = 0;
    // Together with setentry this makes each of the 256 entries appear exactly once before
    // anything is written.
    for (int i = 0; i < 256; i++)
        if (!seen[i]) die("entry %d is not given", i);
    qsavepalette(out, pal);
    checkwritten(out, 768);
    return 0;
}

//----------------------------------------------------------------------------
// The icon bank
//----------------------------------------------------------------------------

enum { MAXICON = 79 };

// A line of 0 marks an unused slot; line numbers start at 1, so a header always leaves it nonzero.
struct icon_rec {
    int line;                           // where its header stands
    int button;                         // 1: the rows are the inside of a raised button
    // The rows' raw text, one character per pixel, all as wide as the first.
    std::vector<std::string> rows;
};

static int mkicons(const char *src, const char *palpath, const char *out)
{
    // Palette entry for each source character, -1 until a colour line gives one; '.' never gets
    // one and marks an undrawn pixel.
    int ink[256];
    for (int &c : ink) c = -1;
    icon_rec icons[MAXICON + 1] = {};
    icon_rec *cur = nullptr;
    for (const srcline &l : readsource(src)) {
        srcno = l.number;
        const std::vector<std::string> &w = l.word;
        if (w.empty()) {
            // Only a line whose first character is ';' keeps the icon open; an empty line, one of
            // spaces, or an indented comment ends it.
            if (l.text.empty() || l.text[0] != ';') cur = nullptr; // a blank line ends an icon
            continue;
        }
        if (w[0] == "colour") {
            // colour C N, then perhaps words of comment
            if (w.size() < 3 || w[1].size() != 1 || w[1] == ".") die("colour takes one character (not '.') and an entry");
            // A later colour line for the same character replaces the earlier one for every icon,
            // even those already read, because pixels are coloured only after the whole file is
            // read.
            ink[(unsigned char)w[1][0]] = number(w[2], 0, 255);
        } else if (w[0] == "icon") {
            if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "button")) die("icon takes a slot, a name and perhaps \"button\"");
            int slot = number(w[1], 1, MAXICON);
            cur = &icons[slot];
            if (cur->line) die("slot %d was drawn at line %d", slot, cur->line);
            cur->line = l.number;
            cur->button = w.size() == 4;
        } else if (cur) {
            if (!cur->rows.empty() && l.text.size() != cur->rows[0].size()) die("a row of %d pixels in an icon %d wide", (int)l.text.size(), (int)cur->rows[0].size());
            for (char c : l.text)
                if (c != '.' && ink[(unsigned char)c] < 0) die("'%c' has no colour", c);
            cur->rows.push_back(l.text);
        } else {
            die("a row outside an icon");
        }
    }
    unsigned char pal[768];
    qloadpalette(palpath, pal);
    block bank[MAXICON + 1] = {};
    for (int slot = 1; slot <= MAXICON; slot++) {
        const icon_rec &ic = icons[slot];
        // The fault below then names the icon's header line.
        srcno = ic.line;
        if (!ic.line) continue;
        if (ic.rows.empty()) die("icon %d has no rows", slot);
        int edge = ic.button ? 1 : 0;
        // A button icon gets a one-pixel border on every side: a 5 x 4 drawing becomes a 7 x 6
        // block, its pixels placed at (x + 1, y + 1).
        int w = (int)ic.rows[0].size() + 2 * edge, h = (int)ic.rows.size() + 2 * edge;
        block b = qallocblock(w, h);
        if (!b) die("out of memory");
        // The block becomes the destination and its clip covers the whole block, so qbutt and
        // qputpixel draw into it and stop at its edges.
        qsetscreen(b);
        if (ic.button) qbutt(0, 0, w - 1, h - 1); // its black outline falls outside the block
        for (int y = 0; y < (int)ic.rows.size(); y++)
            for (int x = 0; x < (int)ic.rows[y].size(); x++) {
                char c = ic.rows[y][x];
                if (c == '.') continue;
                qsetcolor(ink[(unsigned char)c]);
                qputpixel(x + edge, y + edge);
            }
        bank[slot] = b;
    }
    srcno = 0;
    qnormscreen();
    // Slot 0 is never filled, since slots are numbered from 1, and slots without a header stay
    // null.
    if (qsavesprites(pal, out, bank, 0, MAXICON) != 0) die("could not write %s", out);
    qfreesprites(bank, 0, MAXICON);
    return 0;
}

//----------------------------------------------------------------------------
// The small font
//----------------------------------------------------------------------------

static void put16(std::vector<unsigned char> &v, int n)
{
    // Low byte first; only the low 16 bits of n are kept.
    v.push_back((unsigned char)n);
    v.push_back((unsigned char)(n >> 8));
}

static int mkfont(const char *src, const char *out)
{
    // Rows per code, the header line of each code given (0 if none), and cur, the code being drawn
    // or -1 between glyphs.
    std::vector<std::string> glyph[128];
    int given[128] = {};
    int cur = -1;
    for (const srcline &l : readsource(src)) {
        srcno = l.number;
        const std::string &t = l.text;
        if (t.empty()) {
            cur = -1;
            continue;
        }
        if (t[0] == ';') continue;
        if (t.compare(0, 2, "= ") == 0) {
            std::string c = t.substr(2);
            // "space" names the space character; any other name must be a single printable
            // character from '!' to '~'.
            if (c == "space") cur = ' ';
            else if (c.size() == 1 && c[0] > ' ' && c[0] < 127) cur = c[0];
            else die("\"%s\" is not a printable character", c.c_str());
            if (given[cur]) die("'%c' was drawn at line %d", cur, given[cur]);
            given[cur] = l.number;
            continue;
        }
        if (cur < 0) die("a row outside a glyph");
        if (!glyph[cur].empty() && t.size() != glyph[cur][0].size()) die("rows of different widths");
        if (t.find_first_not_of(".#") != std::string::npos) die("a row holds only '.' and '#'");
        // 63 at most, so with its blank column a glyph is never wider than 64.
        if (t.size() > 63) die("a glyph is at most 63 pixels wide");
        glyph[cur].push_back(t);
    }
    srcno = 0;
    // header, the records for codes 0 to 127 in order, then the table
    std::vector<unsigned char> f;
    const char head[] = "QMX Font File  ";
    f.insert(f.end(), head, head + 15);
    // Two bytes, at offsets 15 and 16, held for the table's offset and filled in once it is known.
    put16(f, 0);
    int offset[128];
    for (int c = 0; c < 128; c++) {
        const std::vector<std::string> &g = glyph[c];
        // A given glyph needs 1 to 64 rows; a code never given gets a 0 x 0 record.
        if (given[c] && (g.empty() || g.size() > 64)) die("'%c' has %d rows", c, (int)g.size());
        offset[c] = (int)f.size();
        // A 5-pixel glyph becomes 6 wide with one byte per row; an 8-pixel glyph becomes 9 wide
        // with two bytes per row, the second always 0.
        int w = g.empty() ? 0 : (int)g[0].size() + 1; // one blank column after each glyph
        int h = (int)g.size();
        put16(f, w);
        put16(f, h);
        for (int y = 0; y < h; y++)
            for (int x0 = 0; x0 < w; x0 += 8) {
                unsigned char byte = 0;
                // Stopping before w - 1 keeps the blank column clear and never reads past the end
                // of the row's text.
                for (int x = x0; x < x0 + 8 && x < w - 1; x++)
                    if (g[y][x] == '#') byte |= (unsigned char)(0x80 >> (x - x0));
                f.push_back(byte);
            }
    }
    int table = (int)f.size();
    // Each code's offset from the start of the file, so the file must stay within 65535 bytes for
    // them to fit.
    for (int c = 0; c < 128; c++) put16(f, offset[c]);
    if (f.size() > 65535) die("the font is larger than 65535 bytes");
    f[15] = (unsigned char)table;
    f[16] = (unsigned char)(table >> 8);
    // The whole file is written only after every check has passed, so a fault in the source leaves
    // nothing behind.
    FILE *o = fopen(out, "wb");
    if (!o || fwrite(f.data(), 1, f.size(), o) != f.size() || fclose(o) != 0) die("could not write %s", out);
    return 0;
}

//----------------------------------------------------------------------------
// Pictures for the documentation
//----------------------------------------------------------------------------

// Writes the w x h pixels through the 6-bit palette as a PNG, each pixel a
// scale x scale square.
static void writepng(const char *path, const unsigned char *pix, int w, int h, const unsigned char *pal, int scale)
{
    std::vector<uint32_t> rgb((size_t)w * scale * h * scale);
    for (int y = 0; y < h * scale; y++)
        for (int x = 0; x < w * scale; x++) {
            // Output pixel (x, y) takes source pixel (x / scale, y / scale); with scale 3, (7, 4)
            // reads (2, 1).
            const unsigned char *e = pal + 3 * pix[(size_t)(y / scale) * w + x / scale];
            // Packed with red in the high byte, then green, then blue.
            rgb[(size_t)y * w * scale + x] = (uint32_t)dac8(e[0]) << 16 | (uint32_t)dac8(e[1]) << 8 | dac8(e[2]);
        }
    if (png_write_rgb(path, rgb.data(), w * scale, h * scale) != 0) die("could not write %s", path);
}

// Ten cells across of 28 x 44 pixels on colour 8, the whole sheet magnified three times.
enum { SHEETCOLS = 10, CELLW = 28, CELLH = 44, SHEETBG = 8, SHEETSCALE = 3 };

static int mksheet(const char *bankpath, const char *palpath, const char *out)
{
    block bank[MAXICON + 1] = {};
    unsigned char bankpal[768], pal[768];
    srcname = bankpath;
    if (qloadsprites(bankpal, bankpath, bank, 0, MAXICON) != 0) die("cannot read");
    qloadpalette(palpath, pal);
    int n = 0;
    for (int slot = 0; slot <= MAXICON; slot++)
        if (bank[slot]) n++;
    if (!n) die("holds no icons");
    // Rows are rounded up: 23 icons fill 3 rows, giving a sheet of 280 x 132.
    int w = SHEETCOLS * CELLW, h = (n + SHEETCOLS - 1) / SHEETCOLS * CELLH;
    block sheet = qallocblock(w, h);
    if (!sheet) die("out of memory");
    qsetscreen(sheet);
    qcls(SHEETBG);
    qtextcolor(1);
    // With trans 0 the clear pixels of each digit are left alone, so the numbers sit on the
    // sheet's background.
    qtexttransparent(0);
    int i = 0;
    for (int slot = 0; slot <= MAXICON; slot++) {
        if (!bank[slot]) continue;
        // Icon i sits in column i % 10 and row i / 10, 2 pixels in, with its number above it and
        // the icon 10 pixels lower; the 13th icon (i = 12) is at (58, 46).
        int x = i % SHEETCOLS * CELLW + 2, y = i / SHEETCOLS * CELLH + 2;
        qmxprintf(x, y, nullptr, "%d", slot);
        qputblock(x, y + 10, bank[slot], 0);
        i++;
    }
    qnormscreen();
    writepng(out, sheet + 4, w, h, pal, SHEETSCALE);
    qfreeblock(sheet);
    qfreesprites(bank, 0, MAXICON);
    return 0;
}

static int mkshot(const char *dumppath, const char *out, int scale)
{
    // 320 x 200 pixels followed by a 768-byte palette.
    unsigned char dump[64000 + 768];
    srcname = dumppath;
    FILE *f = fopen(dumppath, "rb");
    size_t n = f ? fread(dump, 1, sizeof dump, f) : 0;
    if (f) fclose(f);
    // A shorter file fails; a longer one is accepted, its extra bytes never read.
    if (n != sizeof dump) die("not a screen dump of %d bytes", (int)sizeof dump);
    writepng(out, dump, 320, 200, dump + 64000, scale);
    return 0;
}

int main(int argc, char **argv)
{
    plat_init(0, nullptr); // the headless platform, without a script
    if (argc == 4 && !strcmp(argv[1], "pal")) return mkpal(argv[2], argv[3]);
    if (argc == 5 && !strcmp(argv[1], "icons")) return mkicons(argv[2], argv[3], argv[4]);
    if (argc == 4 && !strcmp(argv[1], "font")) return mkfont(argv[2], argv[3]);
    if (argc == 4 && !strcmp(argv[1], "title")) return mktitle(argv[2], argv[3]);
    if (argc == 5 && !strcmp(argv[1], "sheet")) return mksheet(argv[2], argv[3], argv[4]);
    // A scale that is not a positive number becomes 1.
    if (argc == 5 && !strcmp(argv[1], "shot")) return mkshot(argv[2], argv[3], atoi(argv[4]) > 0 ? atoi(argv[4]) : 1);
    fputs("usage: mkres pal SRC OUT | icons SRC PAL OUT | font SRC OUT | title SRC OUT\n"
          "       mkres sheet BANK PAL OUT.png | shot DUMP OUT.png SCALE\n",
          stderr);
    // Status 2 for a wrong command line, apart from die's 1.
    return 2;
}
