// libr.cpp - the data library: many files in one, names and password
// scrambled.  Every toolkit loader opens its source through libopen.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"
#include "qlibfmt.h"

#include <cctype>

QMX_PATCH("libr", 1.0f);

char *qmxlibrary;
static char password[16];
static unsigned char qmxlibtemp[16];
int32_t fseed, origseed;
static FILE *libf;
uint32_t lfpos, lsize;
int16_t lresult;
libnode *filenode;
static long srclen; // what libsize() reports

int qmxrand(void)
{
    uint32_t t = (uint32_t)fseed * QLIB_MUL + QLIB_INC;
    fseed = (int32_t)t % QLIB_MOD;
    return (int)((float)fseed / QLIB_DIV * QLIB_SCALE);
}

void setpassword(const char *text)
{
    snprintf(password, sizeof password, "%s", text ? text : "");
}

// 1 when the text holds anything but spaces in its first 16 characters
// (the text ends at its terminator).
int passwordexists(const char *text)
{
    for (int i = 0; i < 16 && text[i]; i++)
        if (text[i] != ' ') return 1;
    return 0;
}

int checkpassword(const char *text)
{
    unsigned char dec[16];
    fseed = origseed;
    int spaces = 1;
    for (int i = 0; i < 16; i++) {
        dec[i] = (unsigned char)(qmxlibtemp[i] - qmxrand());
        if (dec[i] != ' ') spaces = 0;
    }
    if (spaces) return 1;
    int ended = 0;
    for (int i = 0; i < QLIB_PASSWORD && dec[i] != ' '; i++) {
        int c = ended ? 0 : (unsigned char)text[i];
        if (!c) ended = 1;
        if (dec[i] != toupper(c)) return 0;
    }
    return 1;
}

// The 21-byte header at libf's position: the seed and the scrambled password
// (copied up to its first zero byte; the bytes after it keep their values).
void readheader(void)
{
    unsigned char h[QLIB_HEADER] = {};
    size_t got = fread(h, 1, sizeof h, libf);
    (void)got; // a short header reads as zeros
    origseed = fseed = (int32_t)get32(h + 2);
    for (int i = 0; i < QLIB_PASSWORD && h[6 + i]; i++) qmxlibtemp[i] = h[6 + i];
}

void add_file_to_list(const char *name, uint32_t offset, uint32_t size)
{
    libnode *n = (libnode *)calloc(1, sizeof *n);
    if (!n) return;
    snprintf(n->name, sizeof n->name, "%s", name);
    n->offset = offset;
    n->size = size;
    libnode *last = filenode;
    while (last->next) last = last->next;
    last->next = n;
}

void free_fast_lookup(libnode *node)
{
    while (node) {
        libnode *next = node->next;
        free(node);
        node = next;
    }
}

// Reads the entries from offset 21 to the end of libf.  Entries with names
// longer than 12 characters are skipped; an entry whose data runs past the
// end of the file is not taken and ends the list.
void build_file_list(void)
{
    filenode = (libnode *)calloc(1, sizeof *filenode);
    if (!filenode) return;
    long end = fseek(libf, 0, SEEK_END) == 0 ? ftell(libf) : -1;
    uint64_t pos = QLIB_HEADER;
    libnode *last = filenode;
    while (end >= 0 && pos + QLIB_ENTRY <= (uint64_t)end) {
        unsigned char e[QLIB_ENTRY];
        fseed = origseed;
        if (fseek(libf, (long)pos, SEEK_SET) != 0 || fread(e, 1, sizeof e, libf) != sizeof e) break;
        uint32_t size = get32(e + 15);
        uint64_t data = pos + QLIB_ENTRY;
        pos = data + size;
        if (pos > (uint64_t)end) break;
        int n = e[0];
        if (n > QLIB_NAME) continue;
        libnode *node = (libnode *)calloc(1, sizeof *node);
        if (!node) break;
        for (int i = 1; i <= n; i++) {
            int d = e[i] - (int16_t)qmxrand();
            if (d >= 'a' && d <= 'z') d -= 'a' - 'A';
            node->name[i - 1] = (char)(d & 0xFF);
        }
        node->offset = (uint32_t)data;
        node->size = size;
        last->next = node; // appended in file order
        last = node;
    }
}

int build_fast_lookup(void)
{
    if (!qmxlibrary) return 0;
    libf = fopen(qmxlibrary, "rb");
    if (!libf) qfatal(1, 1, "\nCannot find library file: %s\n", qmxlibrary);
    readheader();
    build_file_list();
    fclose(libf);
    libf = nullptr;
    return 1;
}

void setlib(const char *name)
{
    char *copy = name ? strdup(name) : nullptr;
    free(qmxlibrary);
    qmxlibrary = nullptr;
    if (!name) return;
    qmxlibrary = copy;
    if (!copy) return;
    free_fast_lookup(filenode);
    filenode = nullptr;
    build_fast_lookup();
}

void closelibr(void)
{
    free(qmxlibrary);
    qmxlibrary = nullptr;
}

void findfile(char *name)
{
    lresult = 0;
    for (char *c = name; *c; c++) *c = (char)toupper((unsigned char)*c);
    for (libnode *n = filenode ? filenode->next : nullptr; n; n = n->next)
        if (!strcmp(n->name, name)) {
            lresult = 1;
            lfpos = n->offset;
            lsize = n->size;
            return;
        }
    qfatal(1, 1, "File not found in library: %s", name);
}

// With libf open at the start of the library: header, lookup, seek to the
// member, password check.  Ends the program when the member is missing or
// the password is wrong.
static void openmember(const char *filename)
{
    char name[256];
    snprintf(name, sizeof name, "%s", filename);
    readheader();
    findfile(name);
    fseek(libf, (long)lfpos, SEEK_SET);
    if (!checkpassword(password)) qfatal(1, 1, "Incorrect password");
}

FILE *libopen(const char *filename)
{
    if (qmxlibrary) {
        libf = fopen(qmxlibrary, "rb");
        if (!libf) return nullptr;
        openmember(filename);
        srclen = (long)lsize;
        return libf;
    }
    libf = fopen(filename, "rb");
    if (!libf) return nullptr;
    srclen = fseek(libf, 0, SEEK_END) == 0 ? ftell(libf) : -1;
    if (srclen < 0 || fseek(libf, 0, SEEK_SET) != 0) {
        fclose(libf);
        return libf = nullptr;
    }
    return libf;
}

long libsize(void) { return srclen; }

// The loaders' read buffer: kept between loads (a picture browser reads
// one file after another), given back when it grew past 64 MB.  A source of
// 2 MB or more is mapped instead of read: the decoder then copies straight
// from the page cache, which halves the cost of a large plain picture.
static unsigned char *rdbuf;
static size_t rdcap;
static plat_view rdmap;

unsigned char *libread(const char *filename, size_t *n)
{
    plat_unmap(&rdmap);
    FILE *f = libopen(filename);
    if (!f) return nullptr;
    long at = ftell(f);
    long end = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    unsigned char *buf = nullptr;
    if (at >= 0 && end >= 0 && fseek(f, at, SEEK_SET) == 0) {
        size_t len = end > at ? (size_t)(end - at) : 0;
        if (len >= BIGBUF) buf = (unsigned char *)plat_map(f, at, len, &rdmap);
        if (!buf) {
            if (len > rdcap || !rdbuf) {
                bigfree(rdbuf, rdcap);
                rdbuf = bigalloc(len);
                rdcap = rdbuf ? len : 0;
            }
            if (rdbuf && fread(rdbuf, 1, len, f) == len) buf = rdbuf;
        }
        *n = len;
    }
    fclose(f);
    return buf;
}

void libdone(void)
{
    plat_unmap(&rdmap);
    if (rdcap <= 64u << 20) return;
    bigfree(rdbuf, rdcap);
    rdbuf = nullptr;
    rdcap = 0;
}

unsigned char *lib2buf(const char *name)
{
    if (!qmxlibrary) return nullptr;
    if (!libopen(name)) qfatal(1, 1, "\nCannot find library file: %s\n", qmxlibrary);
    unsigned char *buf = (unsigned char *)malloc(lsize ? lsize : 1);
    if (!buf) {
        fclose(libf);
        return nullptr;
    }
    if (fread(buf, 1, lsize, libf) != lsize) qfatal(0, 1, "Read Failed (lib2buf).\n");
    fclose(libf);
    return buf;
}

int libheader(const char *path)
{
    libf = fopen(path, "rb");
    if (!libf) return 0;
    readheader();
    fclose(libf);
    libf = nullptr;
    return 1;
}
