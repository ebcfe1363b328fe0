// qpak.cpp - PAK files: a block with the toolkit's own run-length codes.
//
// Width and height (16-bit), then each row by itself as byte pairs:
//   n, v     (n 1..255)  n pixels of value v
//   0, n     (n 2..255)  n literal pixels follow
//   0, 1                 end of the picture
//   0, 0                 nothing
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qpak", 1.0f);

// Encodes one row of w pixels.  Positions past the end differ from every
// pixel; a single pixel between runs and literals is a run of one, since a
// literal stretch of one would read as the end code.
static void pakrow(qout *o, const unsigned char *p, int w)
{
    int c = 1;
    for (int i = -1; i < w - 1;) {
        i++;
        if (i < w - 1 && p[i] == p[i + 1]) { // the run goes on
            if (++c == 255) {
                unsigned char code[2] = {255, p[i]};
                outbytes(o, code, 2);
                i++;
                c = 1;
            }
        } else if (c > 1) { // a run ends at i
            unsigned char code[2] = {(unsigned char)c, p[i]};
            outbytes(o, code, 2);
            c = 1;
        } else { // a literal stretch from s
            int s = i;
            for (int j = s; j < w - 1 && p[j] != p[j + 1] && (j + 2 >= w || p[j + 1] != p[j + 2]); j++)
                if (++c == 255) break;
            if (c >= 2) {
                unsigned char code[2] = {0, (unsigned char)c};
                outbytes(o, code, 2);
                outbytes(o, p + s, (size_t)c);
                i = s + c - 1;
            } else {
                unsigned char code[2] = {1, p[s]};
                outbytes(o, code, 2);
            }
            c = 1;
        }
    }
}

void pakencode(qout *o, block b)
{
    int w = blockw(b), h = blockh(b);
    out16(o, (unsigned)w);
    out16(o, (unsigned)h);
    for (int y = 0; y < h; y++) pakrow(o, b + 4 + (size_t)y * w, w);
    out8(o, 0);
    out8(o, 1);
}

int qsavepak(const char *filename, block b)
{
    qout o{};
    pakencode(&o, b);
    return outcommit(&o, filename) ? 1 : 0;
}

// Decodes to the end code or the end of the data; pixels not reached are 0.
block pakdecode(const unsigned char *p, size_t n)
{
    qin s = inopen(p, n);
    int w = (int16_t)in16(&s), h = (int16_t)in16(&s);
    if (s.short_ || !dims_ok(w, h)) return nullptr;
    block b = newpic(w, h);
    if (!b) return nullptr;
    unsigned char *d = b + 4;
    size_t left = (size_t)w * (size_t)h;
    while (left && inleft(&s) >= 2) {
        unsigned k = in8(&s), v = in8(&s);
        if (k) {
            size_t m = k < left ? k : left;
            memset(d, (int)v, m);
            d += m;
            left -= m;
        } else if (v == 1) {
            break;
        } else if (v >= 2) {
            size_t take = v < inleft(&s) ? v : inleft(&s);
            size_t m = take < left ? take : left;
            memcpy(d, s.p + s.pos, m);
            d += m;
            left -= m;
            s.pos += take;
        }
    }
    memset(d, 0, left); // pixels the codes did not reach
    return b;
}

block qloadpak(const char *filename)
{
    return libload(filename, pakdecode);
}
