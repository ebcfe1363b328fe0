// bank.h - bank files (bank.cpp): the load and save commands, the bank
// writer with its backup copy, and the file copy.  The file helpers answer
// 0 on success and -1 with errno set on failure.
#pragma once

#include <cstdint>

void loadbank(void);                    // tool T_LOADBANK
void savebank(void);                    // tool T_SAVEBANK
int savesprites(const unsigned char *pal, const char *filename); // the whole bank, after a backup copy
int16_t copyfile(const char *source, const char *destination);
int backupname(const char *filename, char *out, int size); // extension SPB; -1 when out is too small
