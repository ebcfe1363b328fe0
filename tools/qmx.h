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
int writefile(const char *path, const void *p, size_t n); // through the toolkit's output path: 0, 1 or 2
const char *commitreason(int rc);                 // the reason for a writer's failure code

int cmd_lib(int argc, char **argv);               // qmx_lib.cpp
