// qpal.cpp - palette files: 768 bytes, red, green and blue of colours 0 to
// 255 in turn, each 0 to 63.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qpal", 1.0f);

// Fills the palette from the file or library member.  Components above 63,
// and those past the end of a short file, are stored as 63.  A palette that
// cannot be found ends the program.
void qloadpalette(const char *filename, unsigned char *palette)
{
    FILE *f = libopen(filename);
    if (!f) {
        if (qmxlibrary) qfatal(1, 1, "\nCannot find library file: %s\n", qmxlibrary);
        qfatal(1, 1, "\nCould not find palette file.\n");
    }
    for (int i = 0; i < 256; i++) {
        int rgb[3];
        for (int &c : rgb) {
            c = getc(f);
            if (c == EOF) c = 63;
        }
        qsetrgb(i, rgb[0], rgb[1], rgb[2], palette);
    }
    fclose(f);
}

// Writes the 768 bytes.  0, or 1 when the file cannot be created or
// written (an earlier file is then left as it was).
int qsavepalette(const char *filename, const unsigned char *palette)
{
    qout o{};
    outbytes(&o, palette, 768);
    return outcommit(&o, filename) ? 1 : 0;
}
