// platform.h - the host services the toolkit and the editor stand on.
//
// The program was written for a PC under DOS: the video BIOS and the VGA
// registers, the mouse driver, the keyboard BIOS, the PC speaker, the DPMI
// host and the DOS file services.  Every such service is one function here,
// and nothing above this header touches the host in any other way.
//
// Two backends implement the whole list; an executable picks one by what it
// links:
//   platform/sdl/     a window, the speaker through the sound card (qspr)
//   platform/script/  headless, virtual time, driven by a script (qspr-script,
//                     the tests and the qmx tool)
// platform/common/ holds what both share: the emulated VGA (frame buffer and
// DAC), the 80 x 25 text screen, the mouse driver's state, the key queue, the
// ROM font and the DOS file services.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>

//----------------------------------------------------------------------------
// Start and end
//----------------------------------------------------------------------------
void plat_init(int argc, char **argv);   // backend set-up; first call of main()
[[noreturn]] void plat_exit(int status); // DOS terminate (int 21h AH=4Ch)

//----------------------------------------------------------------------------
// Video BIOS (int 10h) and the VGA registers
//----------------------------------------------------------------------------
void plat_setmode(int mode);            // AH=00h: 0x13 graphics, 3 text (clears it)
int plat_getmode(void);                 // AH=0Fh: current mode
int plat_display_code(void);            // AX=1A00h: active display code in BL (8 = VGA colour)
uint8_t *plat_vram(void);               // mode 13h frame buffer at 0xA0000, 64000 bytes
void plat_dac_write(int index, const uint8_t *rgb); // ports 0x3C8/0x3C9: one entry, 6-bit components
void plat_dac_read(int index, uint8_t *rgb);        // ports 0x3C7/0x3C9: one entry
void plat_retrace(void);                // port 0x3DA bit 3: returns at the start of the next retrace
const uint8_t *plat_romfont(void);      // the ROM's 8 x 8 character table, 256 x 8 bytes

//----------------------------------------------------------------------------
// Console output (text mode 3 through the C run-time)
//----------------------------------------------------------------------------
void plat_print(const char *fmt, ...);  // to the text screen and standard output
void plat_eprint(const char *fmt, ...); // to the text screen and standard error

//----------------------------------------------------------------------------
// Mouse driver (int 33h).  Horizontal positions are in the driver's
// 640-unit virtual screen of mode 13h; vertical ones in pixels.
//----------------------------------------------------------------------------
int plat_mouse_reset(void);             // 00h: number of buttons, 0 when there is no mouse
void plat_mouse_show(void);             // 01h: show (the count never rises above visible)
void plat_mouse_hide(void);             // 02h: hide (nests)
void plat_mouse_poll(void);             // 03h: let the driver run
int plat_mouse_getpos(int *cx, int *dx); // 03h: position (held in the ranges) and buttons
void plat_mouse_setpos(int cx, int dx); // 04h
void plat_mouse_hrange(int min, int max); // 07h
void plat_mouse_vrange(int min, int max); // 08h
void plat_mouse_shape(int hotx, int hoty, const uint16_t *masks); // 09h: 16 screen + 16 cursor words
typedef void (*plat_mouse_handler_fn)(int mask, int buttons, int cx, int dx);
void plat_mouse_handler(plat_mouse_handler_fn fn); // 0Ch: event handler, every event
void plat_mouse_ratio(int xmickeys, int ymickeys); // 0Fh
void plat_mouse_threshold(int speed);   // 13h
void plat_mouse_info(int *type, int *irq); // 24h: type (4 = PS/2) and interrupt line

//----------------------------------------------------------------------------
// Keyboard BIOS (int 16h)
//----------------------------------------------------------------------------
int plat_kbhit(void);                   // AH=01h: 1 when a key is waiting
int plat_getkey(void);                  // AH=00h: waits; scan code << 8 | character code

//----------------------------------------------------------------------------
// PC speaker and timer
//----------------------------------------------------------------------------
void plat_sound(int hz);                // speaker on: square wave at hz
void plat_nosound(void);                // speaker off
void plat_delay(int ms);                // the run-time's millisecond pause
uint32_t plat_ticks(void);              // milliseconds since start (the run-time's clock)

//----------------------------------------------------------------------------
// DPMI (int 31h)
//----------------------------------------------------------------------------
unsigned long plat_memfree(void);       // 0500h: largest free block in bytes
int plat_lock(const void *addr, unsigned long len); // 0600h: 1 when locked

//----------------------------------------------------------------------------
// Large memory.  DOS had no such service: the host's virtual memory serves
// the toolkit's loaders, whose sources and pictures run to megabytes.
//----------------------------------------------------------------------------
void *plat_bigalloc(size_t n);          // n zero bytes of fresh pages, huge pages where the host has them; null when out of memory
void plat_bigfree(void *p, size_t n);   // gives back what plat_bigalloc(n) gave (null is fine)
void plat_hugepages(void *p, size_t n); // asks for huge pages under n bytes of the program's own memory from p
struct plat_view {                      // a file's bytes mapped into memory
    void *base;                         // the mapping, null when there is none
    size_t len;
};
// A read-only view of the len bytes of f's file from offset at, straight
// from the page cache; null when the file cannot be mapped (not a plain
// file, shorter than at + len).  plat_unmap gives it back.
const unsigned char *plat_map(FILE *f, long at, size_t len, plat_view *v);
void plat_unmap(plat_view *v);
// Opens a file for reading (binary) without ever waiting for another
// program: only a plain file opens; a FIFO, a socket, a device (EINVAL) or a
// folder (EISDIR) is refused.  Null with errno telling why.
FILE *plat_openread(const char *name);

//----------------------------------------------------------------------------
// DOS file services (int 21h)
//----------------------------------------------------------------------------
enum { PLAT_A_DIR = 0x10 };             // directory attribute bit
struct plat_find {                      // find-first / find-next record
    char name[256];                     // the host's name
    int32_t size;                       // bytes, 0 for directories
    int attrib;                         // PLAT_A_DIR for directories, else 0
    void *handle;                       // the search in progress
    char pattern[64];                   // "*.*" or "*.ext"
    int want;                           // attribute mask asked for
};
int plat_findfirst(const char *pattern, int attrib, plat_find *f); // 4Eh: 0 when found
int plat_findnext(plat_find *f);        // 4Fh: 0 when found
void plat_findclose(plat_find *f);      // ends a search early
int plat_getcwd(char *buf, int size);   // 47h: 0 on success
int plat_chdir(const char *path);       // 3Bh: 0 on success
int plat_root(int n, char *buf, int size); // the host's roots in place of drives: 0 when root n exists

// Replacing a file without ever leaving a half-written one in its place:
// plat_create opens a new temporary file (a short name of its own) in the
// folder of `name`, or of the file a symbolic link names; plat_commit closes
// it and, when ok and every write succeeded, renames it over the target,
// else removes it.  A character or block device is written in place.  A
// directory, a FIFO, a socket or a file the user may not write to is
// refused, and nothing here ever waits for another program.  Both answer 0
// on success, -1 with errno telling why.
struct plat_newfile {
    FILE *f;                            // write the new contents here
    char temp[4096];                    // the temporary file, "" for a device
    char target[4096];                  // the file it replaces
};
int plat_create(const char *name, plat_newfile *nf);
int plat_commit(plat_newfile *nf, int ok);
// The same, but a symbolic link at `name` is itself replaced by the new
// file, never written through (unpacking into a folder must not write
// outside it).
int plat_create_nofollow(const char *name, plat_newfile *nf);
// 1: plat_commit asks the system to put the new file on disk before the
// rename and the folder after it, so that a power cut leaves the old file
// or the new one, whole; a sync that fails is a failed commit.  0 (the
// default): the system writes when it likes.
void plat_sync_saves(int on);

//----------------------------------------------------------------------------
// Host requests
//----------------------------------------------------------------------------
void plat_answer_close(int on);         // 1 while the program answers close requests itself
int plat_close_requested(void);         // 1 once for each close request (window, SIGINT, SIGTERM)

// 1 while the program runs a loop that goes on without input (spray, a held
// button's repeat, playback, replay): polls still take input, close
// requests and show changed frames, but never sleep waiting for an event.
// Such a loop paces itself with plat_delay or plat_retrace.  While a mouse
// button is held, polls do not idle either.
void plat_busy(int on);

//----------------------------------------------------------------------------
// Running another program (DOS exec, int 21h AH=4Bh)
//----------------------------------------------------------------------------
// Starts the program at `path` (used as given, never searched for, never a
// command line) with the arguments argv, argv[0] first and a null last.
// Until it has ended SIGINT and SIGQUIT are ignored here, while the child
// takes them as usual.  The child's standard input is the terminal, in the
// headless backend /dev/null.  Answers an id, or -1 with errno telling why.
int plat_spawn(const char *path, char *const argv[]);
// 1 once the program has ended (*status its exit status, 128 + the signal
// that ended it), 0 while it runs.  The window backend answers at once (the
// caller keeps the window alive with plat_delay between polls); the
// headless backend has no window to keep and waits for the end.
int plat_spawn_poll(int id, int *status);
