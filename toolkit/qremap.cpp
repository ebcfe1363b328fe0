// qremap.cpp - remapping pixels to the nearest colours of another palette.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

QMX_PATCH("qremap", 1.0f);

#if defined(__x86_64__) || defined(__i386__)
// The table applied 64 pixels at a time where the processor has the
// AVX-512 byte permutes: one permute looks up entries 0..127, another
// 128..255, and bit 7 of each pixel picks between them.  Returns the pixels
// done (a multiple of 64).
__attribute__((target("avx512vbmi,avx512bw,avx512f"))) static size_t remap_vbmi(unsigned char *p, size_t n, const unsigned char *map)
{
    const __m512i t0 = _mm512_loadu_si512(map), t1 = _mm512_loadu_si512(map + 64);
    const __m512i t2 = _mm512_loadu_si512(map + 128), t3 = _mm512_loadu_si512(map + 192);
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i x = _mm512_loadu_si512(p + i);
        const __m512i low = _mm512_permutex2var_epi8(t0, x, t1), high = _mm512_permutex2var_epi8(t2, x, t3);
        _mm512_storeu_si512(p + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), low, high));
    }
    return i;
}

static size_t remap_fast(unsigned char *p, size_t n, const unsigned char *map)
{
    return __builtin_cpu_supports("avx512vbmi") ? remap_vbmi(p, n, map) : 0;
}
#else
static size_t remap_fast(unsigned char *, size_t, const unsigned char *) { return 0; }
#endif

// Every pixel of image (null: the whole current destination, whatever the
// clip) becomes the entry of targetpalette nearest its colour in
// sourcepalette: the smallest sum of the absolute component differences,
// the lowest index on a tie.
void qremap(const unsigned char *sourcepalette, block image, const unsigned char *targetpalette)
{
    unsigned char map[256];
    for (int i = 0; i < 256; i++) {
        const unsigned char *s = sourcepalette + 3 * i;
        int best = 0, bestd = 1 << 30;
        for (int j = 0; j < 256 && bestd; j++) {
            const unsigned char *t = targetpalette + 3 * j;
            int d = abs(s[0] - t[0]) + abs(s[1] - t[1]) + abs(s[2] - t[2]);
            if (d < bestd) {
                bestd = d;
                best = j;
            }
        }
        map[i] = (unsigned char)best;
    }
    unsigned char *p;
    size_t n;
    if (image) {
        p = image + 4;
        n = blockw(image) > 0 && blockh(image) > 0 ? (size_t)blockw(image) * (size_t)blockh(image) : 0;
    } else {
        p = abuf;
        n = p && QMX_SYS.xres > 0 && QMX_SYS.yres > 0 ? (size_t)QMX_SYS.xres * (size_t)QMX_SYS.yres : 0;
    }
    for (size_t i = remap_fast(p, n, map); i < n; i++) p[i] = map[p[i]];
}
