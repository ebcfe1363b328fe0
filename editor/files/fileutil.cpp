// fileutil.cpp - small file services of the editor's file features.
#include "files/fileutil.h"

#include "sprite.h"
#include "platform.h"

#include <cctype>
#include <cerrno>
#include <cstring>

// The file selector moves the current folder for the whole run; the
// editor's own files stay where it was started.
int homefile(const char *name, char *out, int size)
{
    int n = snprintf(out, (size_t)size, "%s/%s", origpath[0] ? origpath : ".", name);
    return n >= 0 && n < size ? 0 : -1;
}

void skipspace(FILE *f)
{
    int c;
    do c = getc(f);
    while (c != EOF && isspace(c));
    if (c != EOF) ungetc(c, f);
}

static int digitvalue(int c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// As the C library's "%i": an optional sign, then a hexadecimal number
// after 0x, an octal one after a leading 0, or a decimal one.  A number
// too large for 31 bits stops at the largest one (a run of digits of any
// length is read to its end).
int scanint(FILE *f, long *value)
{
    skipspace(f);
    int c = getc(f), neg = 0, base = 10, digits = 0;
    if (c == '+' || c == '-') {
        neg = c == '-';
        c = getc(f);
    }
    if (c == '0') {
        digits = 1;
        base = 8;
        c = getc(f);
        if (c == 'x' || c == 'X') {
            base = 16;
            c = getc(f);
        }
    }
    long n = 0;
    for (int d; c != EOF && (d = digitvalue(c)) < base; c = getc(f), digits++)
        n = n > (0x7FFFFFFFL - d) / base ? 0x7FFFFFFFL : n * base + d;
    if (c != EOF) ungetc(c, f);
    if (!digits) return 0;
    *value = neg ? -n : n;
    return 1;
}

// The whole file at once, beside the target and renamed over it.
int savebytes(const char *name, const void *bytes, size_t n)
{
    plat_newfile nf;
    if (plat_create(name, &nf) != 0) return -1;
    errno = 0;
    return plat_commit(&nf, n == 0 || fwrite(bytes, 1, n, nf.f) == n);
}
