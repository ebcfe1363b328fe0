// qmx.h - what the parts of the qmx tool share.
#pragma once

#include "qmx5.h"

#include <cstdio>

enum { MAXWORDS = 4096, MAXOPTS = 4 };

struct args {                   // one command line, split
    const char *word[MAXWORDS]; // positional words
    int n;
    const char *opt[MAXOPTS];   // option values, by their place in the list asked for
};

int usage(void);                                  // prints the usage, returns 2
int fail(const char *file, const char *fmt, ...); // one line "qmx: FILE: reason", returns 1
int parseargs(int argc, char **argv, args *a, const char *const *opts);
unsigned char *readfile(const char *path, size_t *n); // whole file (freed by the caller), null on failure
// Puts n bytes into path through the platform's safe replacement: 0, 1 when
// the file cannot be created, 2 when writing failed.  With follow 0 a
// symbolic link at path is itself replaced, never written through.
int writefile(const char *path, const void *p, size_t n, int follow = 1);
const char *commitreason(int rc);                 // the reason for a writer's failure code

// What a file is, judged from its bytes (qmx_describe.cpp): one line into
// line, and 1 when it is a format known here; the path is read again only
// for a data library.  refused: why a file that looks like a picture format
// is not read by its reader, null when it does not look like one.
int describe(const char *path, const unsigned char *p, size_t n, char *line, size_t size);
const char *refused(const unsigned char *p, size_t n);

int cmd_lib(int argc, char **argv);               // qmx_lib.cpp
int cmd_bank(int argc, char **argv);              // qmx_bank.cpp
int cmd_info(int argc, char **argv);              // qmx_info.cpp
int cmd_convert(int argc, char **argv);           // qmx_pic.cpp
int cmd_pal(int argc, char **argv);

// Pictures by file name extension (qmx_pic.cpp).
enum { PIC_NONE, PIC_PCX, PIC_CEL, PIC_BMP, PIC_IFF, PIC_BLK, PIC_PAK, PIC_PNG };
int pickind(const char *path);                    // PIC_NONE for an unknown extension
const char *kindname(int kind);
void greypalette(unsigned char *pal);             // entry i: grey i / 4
block readpic(const char *path, unsigned char *pal, int *haspal, const char **why); // null: reason in why
int writepic(const char *path, block b, const unsigned char *pal, const char **why); // 0, or 1 with the reason
int readpalette(const char *path, unsigned char *pal); // a palette file; 0 when it cannot be read
