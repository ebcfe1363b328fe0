// qmxprn.cpp - formatted text output.
#include "qmx5.h"
#include "patch.h"

#include <cstdarg>
#include <cstdio>

QMX_PATCH("qmxprn", 1.0f);

// Formats into a 252-byte buffer and draws the result; a longer text is cut
// at 251 characters.  Returns the number of characters drawn.
int qmxprintf(int x, int y, qmxfont font, const char *format, ...)
{
    char text[252];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0) text[0] = 0;
    return qouttextxy(x, y, font, text);
}
