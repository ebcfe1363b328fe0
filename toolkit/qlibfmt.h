// qlibfmt.h - the data library's file layout and scrambling generator,
// shared by the reader (libr.cpp) and the tool that builds libraries
// (tools/qmx).  Changing a constant here makes every existing library
// unreadable.
#pragma once

#include <cstdint>

// Generator: fseed = (fseed * QLIB_MUL + QLIB_INC) % QLIB_MOD in signed
// 32-bit arithmetic (wrapping, remainder with the sign of the dividend);
// the output is (int)(fseed / QLIB_DIV * QLIB_SCALE) in single precision.
constexpr uint32_t QLIB_MUL = 1664525u;
constexpr uint32_t QLIB_INC = 907633385u;
constexpr int32_t QLIB_MOD = 2147483629;
constexpr float QLIB_DIV = 2147483648.0f;
constexpr float QLIB_SCALE = 251.0f;

constexpr int QLIB_HEADER = 21; // 2 unused, 4 seed, 15 password
constexpr int QLIB_PASSWORD = 15;
constexpr int QLIB_ENTRY = 19;  // 1 name length, 14 name, 4 size
constexpr int QLIB_NAME = 12;   // longest member name (8.3)

// One member of the in-memory directory.
struct libnode {
    char name[QLIB_NAME + 1];
    uint32_t offset;            // data offset in the library file
    uint32_t size;
    libnode *next;
};

extern int32_t fseed, origseed;
extern libnode *filenode;       // head node (holds no member), then the members
extern uint32_t lfpos, lsize;   // data offset and size of the member found last
extern int16_t lresult;         // 1 when the last lookup found its member

int qmxrand(void);              // one step of the generator
int libheader(const char *path); // reads the header of a library file; 0 when it cannot be opened
void build_file_list(void);
void add_file_to_list(const char *name, uint32_t offset, uint32_t size);
void free_fast_lookup(libnode *node);
