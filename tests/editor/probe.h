// Screen probes for the editor's tests: copies of the screen taken at given
// virtual times while a command runs, and text read back in the 8 x 8 font.
#pragma once

#include "edtest.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace ed {

inline std::vector<uint8_t> screen() { return std::vector<uint8_t>(plat_vram(), plat_vram() + 64000); }

// Copies of the screen by virtual time, taken by snapat's watch.
inline std::map<uint64_t, std::vector<uint8_t>> &snaps()
{
    static std::map<uint64_t, std::vector<uint8_t>> s;
    return s;
}

// Takes a copy of the screen at each of the times, counted from now (call
// before play, which keeps the watch).
inline void snapat(std::vector<uint64_t> times)
{
    static std::vector<uint64_t> when;
    when.clear();
    for (uint64_t t : times) when.push_back(hl_now() + t);
    snaps().clear();
    static uint64_t base;
    base = hl_now();
    watch() = [] {
        for (uint64_t t : when)
            if (hl_now() == t) snaps()[t - base] = screen();
    };
}

// 1 when the screen v shows text at (x, y) in colour c in the 8 x 8 font:
// within the text's cells, exactly the glyphs' pixels have colour c.
inline bool textis(const std::vector<uint8_t> &v, int x, int y, int c, const std::string &text)
{
    const uint8_t *rom = plat_romfont();
    for (size_t i = 0; i < text.size(); i++)
        for (int r = 0; r < 8; r++)
            for (int k = 0; k < 8; k++) {
                int sx = x + 8 * (int)i + k, sy = y + r;
                if (sx < 0 || sx > 319 || sy < 0 || sy > 199) continue;
                bool bit = rom[(unsigned char)text[i] * 8 + r] >> (7 - k) & 1;
                if (bit != (v[sy * 320 + sx] == c)) return false;
            }
    return true;
}

// Pixels of colour c in the rectangle.
inline int countc(const std::vector<uint8_t> &v, int x1, int y1, int x2, int y2, int c)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += v[y * 320 + x] == c;
    return n;
}

// A scratch folder that becomes the editor's start-up folder (its own
// files live there) and the current folder; both come back afterwards.
struct homedir {
    std::string path, oldcwd;
    char oldorig[sizeof origpath];
    homedir()
    {
        char t[] = "/tmp/qspr_home_XXXXXX";
        path = mkdtemp(t);
        char c[4096];
        oldcwd = getcwd(c, sizeof c) ? c : ".";
        memcpy(oldorig, origpath, sizeof origpath);
        snprintf(origpath, sizeof origpath, "%s", path.c_str());
        if (chdir(path.c_str()) != 0) ADD_FAILURE() << "chdir " << path;
    }
    ~homedir()
    {
        if (chdir(oldcwd.c_str()) != 0) ADD_FAILURE() << "chdir back";
        memcpy(origpath, oldorig, sizeof origpath);
        std::string cmd = "rm -rf '" + path + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }
    std::string file(const std::string &name) const { return path + "/" + name; }
};

inline std::string slurp(const std::string &name)
{
    std::string s;
    if (FILE *f = fopen(name.c_str(), "rb")) {
        char b[4096];
        for (size_t n; (n = fread(b, 1, sizeof b, f)) > 0;) s.append(b, n);
        fclose(f);
    }
    return s;
}

inline void spit(const std::string &name, const std::string &bytes)
{
    FILE *f = fopen(name.c_str(), "wb");
    ASSERT_TRUE(f) << name;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// A w x h sprite of one colour.
inline block solid(int w, int h, int c)
{
    block b = qallocblock(w, h);
    memset(b + 4, c, (size_t)w * h);
    return b;
}

} // namespace ed
