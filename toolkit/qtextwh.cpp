// qtextwh.cpp - measuring strings.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstring>

QMX_PATCH("qtextwh", 1.0f);

// Sum of the character widths: 8 each in the ROM font; in a QFN font a
// character without a glyph counts 0, as qoutchar draws it.
int qgettextwidth(const char *string, qmxfont font)
{
    if (!font) return 8 * (int)strlen(string);
    int sum = 0, w, h;
    const unsigned char *bits;
    for (const unsigned char *s = (const unsigned char *)string; *s; s++)
        if (qfn_glyph(font, *s, &w, &h, &bits)) sum += w;
    return sum;
}

// The tallest character: 8 in the ROM font whatever the string; 0 for an
// empty string in a QFN font.
int qgettextheight(const char *string, qmxfont font)
{
    if (!font) return 8;
    int most = 0, w, h;
    const unsigned char *bits;
    for (const unsigned char *s = (const unsigned char *)string; *s; s++)
        if (qfn_glyph(font, *s, &w, &h, &bits) && h > most) most = h;
    return most;
}
