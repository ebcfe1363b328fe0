// fileutil.h - what the editor's file features share (fileutil.cpp): its
// own files in the start-up folder, numbers read from text as "%i" reads
// them, and whole files written beside their target.
#pragma once

#include <cstddef>
#include <cstdio>

int homefile(const char *name, char *out, int size); // the start-up folder's file: 0, -1 when out is too small
int scanint(FILE *f, long *value);      // skips white space, reads a %i number: 1, or 0 when none is there
void skipspace(FILE *f);                // white space up to the next other character
int savebytes(const char *name, const void *bytes, size_t n); // 0, or -1 with errno telling why
