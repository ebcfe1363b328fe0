// host.h - state and helpers shared by the two backends (not for the
// toolkit or the editor, which see only platform.h).
#pragma once

#include "platform.h"

#include <cstdint>

//----------------------------------------------------------------------------
// Emulated VGA: mode, frame buffer, DAC, text screen (vga.cpp)
//----------------------------------------------------------------------------
enum { TEXT_COLS = 80, TEXT_ROWS = 25 };

struct vga_state {
    int mode;                         // 3 or 0x13
    uint8_t vram[64000];              // mode 13h frame buffer
    uint8_t dac[768];                 // 6-bit components
    uint8_t text[TEXT_ROWS][TEXT_COLS]; // mode 3 characters (grey on black)
    int crow, ccol;                   // text cursor
};
extern vga_state vga;

void vga_text_write(const char *s);   // put a string on the text screen
void vga_default_dac(void);           // the BIOS's palette after a mode 13h set

// Expands a 6-bit DAC component to 8 bits by repeating its top bits.
inline uint8_t dac8(uint8_t c) { return (uint8_t)(((c & 63) << 2) | ((c & 63) >> 4)); }

// The 320 x 200 picture through the DAC as 0xRRGGBB words, and the same with
// the mouse cursor on it.
void vga_render13(uint32_t *out);
void vga_render_cursor(uint32_t *out);
// The text screen in the ROM font: TEXT_COLS * 8 wide, TEXT_ROWS * 8 * rowrep
// high (each font row repeated rowrep times).
void vga_render_text(uint32_t *out, int rowrep);

//----------------------------------------------------------------------------
// Mouse driver state (mousedrv.cpp)
//----------------------------------------------------------------------------
struct mouse_driver {
    int present;                      // 1 after a reset answered
    int shown;                        // 0 visible, below 0 hidden
    int cx, dx;                       // position: cx in 640 units, dx in rows
    int buttons;
    int xmin, xmax, ymin, ymax;       // ranges in driver units
    int hotx, hoty;
    uint16_t masks[32];               // screen mask then cursor mask
    plat_mouse_handler_fn handler;
};
extern mouse_driver mdrv;

// Entry points for host input: a pointer position in screen pixels (held
// inside the ranges) and the button bits.  Each calls the event handler
// when something changed.
void drv_pointer(int sx, int sy);
void drv_buttons(int b);
int drv_screen_x(void);               // current position in screen pixels
int drv_screen_y(void);

//----------------------------------------------------------------------------
// Keyboard queue (keys.cpp): entries are scan << 8 | character
//----------------------------------------------------------------------------
void kq_push(int key);
int kq_count(void);
int kq_pop(void);

//----------------------------------------------------------------------------
// Miscellany
//----------------------------------------------------------------------------
// The file service's sync calls (dos.cpp), for the tests: how many were
// made, and the nth from now made to fail with EIO (0: none).
int host_syncs(void);
void host_fail_sync(int nth);

int png_write_rgb(const char *path, const uint32_t *px, int w, int h); // 0 on success
void host_print(int err, const char *s); // text screen + stdout/stderr

//----------------------------------------------------------------------------
// Child programs (spawn.cpp) and the memory figure (dos.cpp)
//----------------------------------------------------------------------------
int host_spawn(const char *path, char *const argv[], int nullin); // plat_spawn; nullin: stdin is /dev/null
int host_spawn_poll(int id, int *status, int wait);               // plat_spawn_poll; wait: block until the end
extern unsigned long host_memfree; // the free memory to report, 0 for the host's own figure
