// vga.cpp - the emulated VGA: the mode 13h frame buffer, the DAC and the
// 80 x 25 text screen, and their rendering to RGB for presentation.
#include "host.h"

#include <cstring>

vga_state vga = {3, {}, {}, {}, 0, 0};

uint8_t *plat_vram(void) { return vga.vram; }

void plat_dac_write(int index, const uint8_t *rgb)
{
    index &= 255;
    for (int i = 0; i < 3; i++) vga.dac[index * 3 + i] = rgb[i] & 63; // the DAC keeps 6 bits
}

void plat_dac_read(int index, uint8_t *rgb)
{
    index &= 255;
    for (int i = 0; i < 3; i++) rgb[i] = vga.dac[index * 3 + i];
}

int plat_getmode(void) { return vga.mode; }

// The BIOS loads this palette when it sets mode 13h: the sixteen EGA colours,
// a grey ramp, then hues at three intensities and three saturations.
void vga_default_dac(void)
{
    static const uint8_t ega[16][3] = {
        {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42}, {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    static const uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    memcpy(vga.dac, ega, sizeof ega);
    for (int i = 0; i < 16; i++) vga.dac[(16 + i) * 3] = vga.dac[(16 + i) * 3 + 1] = vga.dac[(16 + i) * 3 + 2] = greys[i];
    // 24 hues around the colour wheel, for each of 9 intensity/saturation sets
    static const int top[3] = {63, 28, 16}, low[3][3] = {{0, 31, 45}, {0, 14, 20}, {0, 8, 11}};
    int n = 32;
    for (int v = 0; v < 3; v++)
        for (int s = 0; s < 3; s++)
            for (int h = 0; h < 24 && n < 248; h++, n++) {
                int hi = top[v], lo = low[v][s];
                int seg = h / 4, f = h % 4, up = lo + (hi - lo) * f / 4, down = hi - (hi - lo) * f / 4;
                int r, g, b;
                switch (seg) {
                case 0: r = up; g = lo; b = hi; break;   // blue to magenta
                case 1: r = hi; g = lo; b = down; break; // magenta to red
                case 2: r = hi; g = up; b = lo; break;   // red to yellow
                case 3: r = down; g = hi; b = lo; break; // yellow to green
                case 4: r = lo; g = hi; b = up; break;   // green to cyan
                default: r = lo; g = down; b = hi; break; // cyan to blue
                }
                vga.dac[n * 3] = (uint8_t)r;
                vga.dac[n * 3 + 1] = (uint8_t)g;
                vga.dac[n * 3 + 2] = (uint8_t)b;
            }
    for (; n < 256; n++) vga.dac[n * 3] = vga.dac[n * 3 + 1] = vga.dac[n * 3 + 2] = 0;
}

// Moves the text up a row when the cursor has gone below the last one.
static void text_scroll(void)
{
    if (vga.crow < TEXT_ROWS) return;
    memmove(vga.text[0], vga.text[1], (TEXT_ROWS - 1) * TEXT_COLS);
    memset(vga.text[TEXT_ROWS - 1], ' ', TEXT_COLS);
    vga.crow = TEXT_ROWS - 1;
}

void vga_text_write(const char *s)
{
    for (; *s; s++) {
        unsigned char c = (unsigned char)*s;
        if (c == '\n') {
            vga.ccol = 0;
            vga.crow++;
        } else if (c == '\r') {
            vga.ccol = 0;
        } else {
            if (vga.ccol >= TEXT_COLS) {
                vga.ccol = 0;
                vga.crow++;
            }
            text_scroll();
            vga.text[vga.crow][vga.ccol++] = c;
        }
        text_scroll();
    }
}

// Mode set as the BIOS does it: text mode clears the character screen and
// homes the cursor, mode 13h clears display memory and loads the default DAC.
void plat_setmode(int mode)
{
    vga.mode = mode;
    if (mode == 0x13) {
        memset(vga.vram, 0, sizeof vga.vram);
        vga_default_dac();
    } else {
        memset(vga.text, ' ', sizeof vga.text);
        vga.crow = vga.ccol = 0;
    }
}

static inline uint32_t dac_rgb(uint8_t index)
{
    const uint8_t *p = vga.dac + index * 3;
    return (uint32_t)dac8(p[0]) << 16 | (uint32_t)dac8(p[1]) << 8 | dac8(p[2]);
}

void vga_render13(uint32_t *out)
{
    uint32_t lut[256];
    for (int i = 0; i < 256; i++) lut[i] = dac_rgb((uint8_t)i);
    for (int i = 0; i < 64000; i++) out[i] = lut[vga.vram[i]];
}

// The driver's graphics cursor: the screen mask is ANDed with the picture,
// then the cursor mask is XORed.  A cleared screen-mask bit gives black, a set
// cursor-mask bit then inverts, so the arrow shows white with a black edge on
// any palette.
void vga_render_cursor(uint32_t *out)
{
    vga_render13(out);
    if (!mdrv.present || mdrv.shown < 0) return;
    int x0 = drv_screen_x() - mdrv.hotx, y0 = drv_screen_y() - mdrv.hoty;
    for (int r = 0; r < 16; r++) {
        int y = y0 + r;
        if (y < 0 || y >= 200) continue;
        for (int c = 0; c < 16; c++) {
            int x = x0 + c;
            if (x < 0 || x >= 320) continue;
            uint32_t p = out[y * 320 + x];
            if (!(mdrv.masks[r] >> (15 - c) & 1)) p = 0;
            if (mdrv.masks[16 + r] >> (15 - c) & 1) p ^= 0xFFFFFF;
            out[y * 320 + x] = p;
        }
    }
}

void vga_render_text(uint32_t *out, int rowrep)
{
    const uint8_t *font = plat_romfont();
    const int w = TEXT_COLS * 8;
    const uint32_t fg = 0xAAAAAA, bg = 0x000000;
    for (int row = 0; row < TEXT_ROWS; row++)
        for (int fr = 0; fr < 8; fr++)
            for (int rep = 0; rep < rowrep; rep++) {
                uint32_t *line = out + ((row * 8 + fr) * rowrep + rep) * w;
                for (int col = 0; col < TEXT_COLS; col++) {
                    uint8_t bits = font[vga.text[row][col] * 8 + fr];
                    for (int b = 0; b < 8; b++) line[col * 8 + b] = bits & (0x80 >> b) ? fg : bg;
                }
            }
}
