// libr.cpp - the data library: many files in one, names and password
// scrambled.  Every toolkit loader opens its source through libopen.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

QMX_PATCH("libr", 1.0f);

char *qmxlibrary;
static long lsize;

FILE *libopen(const char *filename)
{
    FILE *f = fopen(filename, "rb");
    if (!f) return nullptr;
    lsize = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    if (lsize < 0 || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return nullptr;
    }
    return f;
}

long libsize(void) { return lsize; }
