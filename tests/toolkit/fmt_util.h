// Helpers of the file-format tests: bytes to and from files, blocks from
// pixel lists, little files built by hand.
#pragma once

#include "qmx5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fmt {

using bytes = std::vector<uint8_t>;

inline bytes slurp(const std::string &path)
{
    bytes b;
    if (FILE *f = fopen(path.c_str(), "rb")) {
        int c;
        while ((c = getc(f)) != EOF) b.push_back((uint8_t)c);
        fclose(f);
    }
    return b;
}

inline void spit(const std::string &path, const bytes &b)
{
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    if (!b.empty()) fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}

// A scratch folder in the build tree, whatever the working directory; one
// per process, since the tests run in parallel.
inline std::string tmp(const std::string &name)
{
    std::string dir = QMX_BINARY_DIR "/fmt_tmp";
    mkdir(dir.c_str(), 0777);
    dir += "/" + std::to_string(getpid());
    mkdir(dir.c_str(), 0777);
    return dir + "/" + name;
}

inline block mk(int w, int h, const bytes &px)
{
    block b = qallocblock(w, h);
    for (size_t i = 0; i < px.size() && i < (size_t)w * h; i++) b[4 + i] = px[i];
    return b;
}

// w x h pixels mixing flat runs, a two-colour dither and changing values.
inline block pattern(int w, int h, int seed = 1)
{
    block b = qallocblock(w, h);
    uint32_t r = (uint32_t)seed * 2654435761u;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            r = r * 1103515245u + 12345u;
            uint8_t v = (x / 7 + y) % 3 == 0 ? (uint8_t)(y * 3) : (x + y) % 5 == 0 ? (uint8_t)((x ^ y) & 1 ? 200 : 13) : (uint8_t)(r >> 24);
            b[4 + (size_t)y * w + x] = v;
        }
    return b;
}

inline bytes pixels(block b) { return bytes(b + 4, b + 4 + (size_t)qgetblockwidth(b) * qgetblockheight(b)); }

// A 6-bit palette with every entry different.
inline bytes testpalette(int seed = 0)
{
    bytes p(768);
    for (int i = 0; i < 768; i++) p[i] = (uint8_t)((i * 7 + i / 3 + seed) & 63);
    return p;
}

inline void le16(bytes &b, unsigned v) { b.push_back((uint8_t)v); b.push_back((uint8_t)(v >> 8)); }
inline void le32(bytes &b, uint32_t v) { le16(b, v & 0xFFFF); le16(b, v >> 16); }
inline void be16(bytes &b, unsigned v) { b.push_back((uint8_t)(v >> 8)); b.push_back((uint8_t)v); }
inline void be32(bytes &b, uint32_t v) { be16(b, v >> 16); be16(b, v & 0xFFFF); }
inline void add(bytes &b, const bytes &more) { b.insert(b.end(), more.begin(), more.end()); }
inline void add(bytes &b, const char *text)
{
    for (; *text; text++) b.push_back((uint8_t)*text);
}

// Tests that load hand-made files with one of the loaders that take a
// palette; the palette is all 9s before each load.
struct Loads : ::testing::Test {
    unsigned char pal[768];
    std::string f;
    block (*loader)(const char *, unsigned char *);
    Loads(const char *name, block (*l)(const char *, unsigned char *)) : f(tmp(name)), loader(l) {}
    block load(const bytes &file)
    {
        memset(pal, 9, sizeof pal);
        spit(f, file);
        return loader(f.c_str(), pal);
    }
};

} // namespace fmt
