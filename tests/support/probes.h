// probes.h - what the tests read back from the screen: pixels, whole
// pictures, colours in a rectangle, and text written in a font whose
// glyphs spell out their character codes, or in the 8 x 8 font.
#pragma once

#include "platform.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace probe {

inline int pixel(int x, int y) { return plat_vram()[y * 320 + x]; }
inline int pixel(const std::vector<uint8_t> &v, int x, int y) { return v[y * 320 + x]; }
inline std::vector<uint8_t> screen() { return std::vector<uint8_t>(plat_vram(), plat_vram() + 64000); }

// Any pixel of colour c in the rectangle.
inline bool shows(int x1, int y1, int x2, int y2, int c)
{
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (pixel(x, y) == c) return true;
    return false;
}

// Pixels of colour c in the rectangle of the picture v.
inline int count(const std::vector<uint8_t> &v, int x1, int y1, int x2, int y2, int c)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += v[y * 320 + x] == c;
    return n;
}

// True when the picture v shows text at (x, y) in colour c in the 8 x 8
// font: within the text's cells, exactly the glyphs' pixels have colour c.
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

// A QFN font that can be read back: every character 32..126 is 3 pixels
// wide and 4 high; column 0 holds code bits 0-3 top down, column 1 bits 4-6
// and a marker pixel in its last row, column 2 is blank.
inline std::vector<uint8_t> codefont()
{
    std::vector<uint8_t> f(17);
    memcpy(f.data(), "QMX Font File  ", 15);
    uint16_t at[128];
    for (int c = 0; c < 128; c++) {
        at[c] = (uint16_t)f.size();
        int printable = c >= 32 && c <= 126;
        int w = printable ? 3 : 0, h = printable ? 4 : 0;
        f.insert(f.end(), {(uint8_t)w, 0, (uint8_t)h, 0});
        for (int r = 0; r < h; r++) {
            int right = r < 3 ? c >> (4 + r) & 1 : 1;
            f.push_back((uint8_t)((c >> r & 1) << 7 | right << 6));
        }
    }
    f[15] = (uint8_t)f.size();
    f[16] = (uint8_t)(f.size() >> 8);
    for (uint16_t o : at) f.insert(f.end(), {(uint8_t)o, (uint8_t)(o >> 8)});
    return f;
}

// Reads the text written in the code font at (x, y) over background bg.
inline std::string readtext(const std::vector<uint8_t> &v, int x, int y, int bg)
{
    auto lit = [&](int px, int py) { return px < 320 && v[py * 320 + px] != bg; };
    std::string s;
    for (int px = x; lit(px + 1, y + 3); px += 3) {
        int c = 0;
        for (int r = 0; r < 4; r++) c |= lit(px, y + r) << r;
        for (int r = 0; r < 3; r++) c |= lit(px + 1, y + r) << (4 + r);
        s += (char)c;
    }
    return s;
}

} // namespace probe
