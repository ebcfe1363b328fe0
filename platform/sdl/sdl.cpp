// sdl.cpp - the window backend: the VGA screen in a resizable window, the
// host pointer as the mouse, the keyboard as the BIOS's, the sound card as
// the PC speaker.
//
// The program polls, as it did under DOS.  Each poll, wait and retrace
// pumps the window's events, and presents the frame buffer (through the DAC,
// with the mouse cursor on top) when it changed, at most 70 times a second.
// A poll that finds no input and no change sleeps until the next event, so
// an idle editor costs next to nothing.
//
// Hot keys of the platform, never seen by the program:
//   Alt+A      square pixels at whole-number scales / the VGA monitor's 4:3
//   Alt+Enter  fullscreen on the window's display / back to the window
//   Alt+S      screenshot as shown, saved as PNG in the start directory
#include "common/host.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

static SDL_Window *win;
static SDL_Renderer *ren;
static SDL_Texture *tex13, *textex;
static int have_display;
static int square;               // Alt+A: square pixels at whole-number scales
static int answer_close;
static int busy;                 // plat_busy: polls never sleep
static int close_pending;
static volatile sig_atomic_t signalled;
static char startdir[4096];
static int last_scan;            // scan code of the last key down, for its text

static const uint32_t FRAME_MS = 14; // 70 Hz
static uint32_t last_present;
static int force_present = 1;

// What the window shows now, to tell whether the next frame differs.
static struct {
    int mode;
    uint8_t vram[64000];
    uint8_t dac[768];
    uint8_t text[TEXT_ROWS][TEXT_COLS];
    int cursor_shown, cx, cy, hotx, hoty;
    uint16_t masks[32];
} shown;

//----------------------------------------------------------------------------
// Presentation
//----------------------------------------------------------------------------

// Where the picture goes in the renderer's output: letterboxed 4:3, or the
// largest whole-number scale of its own pixels.
static SDL_Rect picture_rect(void)
{
    int ow = 640, oh = 480;
    SDL_GetRendererOutputSize(ren, &ow, &oh);
    int pw = vga.mode == 0x13 ? 320 : 640, ph = vga.mode == 0x13 ? 200 : 400;
    SDL_Rect r;
    if (square) {
        int k = std::min(ow / pw, oh / ph);
        if (k >= 1) {
            r.w = pw * k;
            r.h = ph * k;
        } else { // a window smaller than one scale: fit it
            r.w = ow;
            r.h = ow * ph / pw;
            if (r.h > oh) {
                r.h = oh;
                r.w = oh * pw / ph;
            }
        }
    } else {
        r.w = ow;
        r.h = ow * 3 / 4;
        if (r.h > oh) {
            r.h = oh;
            r.w = oh * 4 / 3;
        }
    }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
}

static void remember_shown(void)
{
    shown.mode = vga.mode;
    memcpy(shown.vram, vga.vram, sizeof shown.vram);
    memcpy(shown.dac, vga.dac, sizeof shown.dac);
    memcpy(shown.text, vga.text, sizeof shown.text);
    shown.cursor_shown = mdrv.present && mdrv.shown >= 0;
    shown.cx = drv_screen_x();
    shown.cy = drv_screen_y();
    shown.hotx = mdrv.hotx;
    shown.hoty = mdrv.hoty;
    memcpy(shown.masks, mdrv.masks, sizeof shown.masks);
}

static int frame_changed(void)
{
    if (force_present || shown.mode != vga.mode) return 1;
    if (vga.mode != 0x13) return memcmp(shown.text, vga.text, sizeof shown.text) != 0;
    int cursor = mdrv.present && mdrv.shown >= 0;
    if (cursor != shown.cursor_shown) return 1;
    if (cursor && (shown.cx != drv_screen_x() || shown.cy != drv_screen_y() || shown.hotx != mdrv.hotx ||
                   shown.hoty != mdrv.hoty || memcmp(shown.masks, mdrv.masks, sizeof shown.masks)))
        return 1;
    return memcmp(shown.vram, vga.vram, sizeof shown.vram) || memcmp(shown.dac, vga.dac, sizeof shown.dac);
}

static void present(void)
{
    if (!ren) return;
    static uint32_t px[640 * 400];
    SDL_Texture *t;
    if (vga.mode == 0x13) {
        vga_render_cursor(px);
        t = tex13;
        SDL_UpdateTexture(t, nullptr, px, 320 * 4);
    } else {
        vga_render_text(px, 2);
        t = textex;
        SDL_UpdateTexture(t, nullptr, px, 640 * 4);
    }
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    SDL_Rect r = picture_rect();
    SDL_RenderCopy(ren, t, nullptr, &r);
    SDL_RenderPresent(ren);
    remember_shown();
    force_present = 0;
    last_present = SDL_GetTicks();
}

static void screenshot(void)
{
    int w, h;
    if (SDL_GetRendererOutputSize(ren, &w, &h) != 0) return;
    std::vector<uint32_t> px((size_t)w * h);
    if (SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGB888, px.data(), w * 4) != 0) return;
    for (int n = 1; n < 10000; n++) {
        char path[4200];
        snprintf(path, sizeof path, "%s/qspr-%04d.png", startdir, n);
        if (access(path, F_OK) == 0) continue;
        png_write_rgb(path, px.data(), w, h);
        return;
    }
}

//----------------------------------------------------------------------------
// Input
//----------------------------------------------------------------------------

// The PC's set-1 scan code of a host key, 0 when it has none.
static int scan_of(SDL_Scancode s)
{
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        static const uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        return letters[s - SDL_SCANCODE_A];
    }
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return 0x02 + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return 0x3B + (s - SDL_SCANCODE_F1);
    switch (s) {
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return 0x1C;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_BACKSLASH: return 0x2B;
    case SDL_SCANCODE_COMMA: return 0x33;
    case SDL_SCANCODE_PERIOD: return 0x34;
    case SDL_SCANCODE_SLASH: return 0x35;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_HOME: return 0x47;
    case SDL_SCANCODE_UP: return 0x48;
    case SDL_SCANCODE_PAGEUP: return 0x49;
    case SDL_SCANCODE_LEFT: return 0x4B;
    case SDL_SCANCODE_RIGHT: return 0x4D;
    case SDL_SCANCODE_END: return 0x4F;
    case SDL_SCANCODE_DOWN: return 0x50;
    case SDL_SCANCODE_PAGEDOWN: return 0x51;
    case SDL_SCANCODE_INSERT: return 0x52;
    case SDL_SCANCODE_DELETE: return 0x53;
    default: return 0;
    }
}

static void key_down(const SDL_KeyboardEvent &k)
{
    SDL_Scancode s = k.keysym.scancode;
    if (k.keysym.mod & KMOD_ALT) {
        if (s == SDL_SCANCODE_A && !k.repeat) {
            square = !square;
            force_present = 1;
            return;
        }
        if ((s == SDL_SCANCODE_RETURN || s == SDL_SCANCODE_KP_ENTER) && !k.repeat) {
            int full = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            force_present = 1;
            return;
        }
        if (s == SDL_SCANCODE_S && !k.repeat) {
            present();
            screenshot();
            return;
        }
    }
    int scan = scan_of(s);
    last_scan = scan;
    // keys with a control code or none at all; printable ones come as text
    switch (s) {
    case SDL_SCANCODE_ESCAPE: kq_push(scan << 8 | 27); break;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: kq_push(scan << 8 | 13); break;
    case SDL_SCANCODE_BACKSPACE: kq_push(scan << 8 | 8); break;
    case SDL_SCANCODE_TAB: kq_push(scan << 8 | 9); break;
    default:
        if ((scan >= 0x3B && scan <= 0x44) || (scan >= 0x47 && scan <= 0x53)) kq_push(scan << 8);
        break;
    }
}

static void text_input(const char *utf8)
{
    if (SDL_GetModState() & KMOD_LALT) return; // left Alt belongs to the hot keys
    for (const unsigned char *p = (const unsigned char *)utf8; *p; p++)
        if (*p >= 32 && *p < 127) kq_push(last_scan << 8 | *p);
}

static void pointer_at(int wx, int wy)
{
    int ww, wh, ow, oh;
    SDL_GetWindowSize(win, &ww, &wh);
    SDL_GetRendererOutputSize(ren, &ow, &oh);
    if (ww <= 0 || wh <= 0) return;
    SDL_Rect r = picture_rect();
    long ox = (long)wx * ow / ww - r.x, oy = (long)wy * oh / wh - r.y;
    int sx = r.w > 0 ? (int)(ox * 320 / r.w) : 0, sy = r.h > 0 ? (int)(oy * 200 / r.h) : 0;
    if (ox < 0) sx = 0;
    if (oy < 0) sy = 0;
    drv_pointer(std::min(std::max(sx, 0), 319), std::min(std::max(sy, 0), 199));
}

static void close_request(void)
{
    if (answer_close) {
        close_pending = 1;
        return;
    }
    // nothing of the user's can be lost before the editor runs
    plat_setmode(3);
    plat_exit(1);
}

// A press or a release reaches the driver only once the program has polled
// the mouse since the last one: a quick click brings its press and release
// in one batch, often while the program waits or reads the keyboard, and
// the release must not hide the press.  unseen: a button change not polled
// yet; the button events after it wait in order in heldq (other input goes
// on as it comes).
static int unseen;
static int heldq[16], nheld;

// Gives the driver the button state b; 0 when it has to wait.
static int button_event(int b)
{
    if (unseen || nheld) {
        if (nheld < 16) heldq[nheld++] = b;
        return 0;
    }
    drv_buttons(b);
    unseen = 1;
    return 1;
}

// Handles every waiting event; returns how many of them were input.
static int events(void)
{
    int n = 0;
    SDL_Event e;
    if (signalled) {
        signalled = 0;
        close_request();
    }
    if (nheld && !unseen) {
        drv_buttons(heldq[0]);
        memmove(heldq, heldq + 1, --nheld * sizeof heldq[0]);
        unseen = 1;
        return 1;
    }
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: close_request(); break;
        case SDL_WINDOWEVENT: force_present = 1; break;
        case SDL_MOUSEMOTION:
            pointer_at(e.motion.x, e.motion.y);
            n++;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            pointer_at(e.button.x, e.button.y);
            int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                      : e.button.button == SDL_BUTTON_MIDDLE ? 4 : 0;
            int b = nheld ? heldq[nheld - 1] : mdrv.buttons;
            b = e.type == SDL_MOUSEBUTTONDOWN ? b | bit : b & ~bit;
            if (button_event(b)) return n + 1; // the rest after the program has looked
            n++;
            break;
        }
        case SDL_KEYDOWN: key_down(e.key); n++; break;
        case SDL_TEXTINPUT: text_input(e.text.text); n++; break;
        default: break;
        }
    }
    return n;
}

// Sleeps until an event arrives or ms pass.
static void sleep_for_event(int ms)
{
    if (ms <= 0) return;
    if (have_display) SDL_WaitEventTimeout(nullptr, ms);
    else SDL_Delay((Uint32)ms);
}

static void audio_idle(void);

// The pump behind every poll: take the input, show a changed frame at the
// next 70 Hz slot, and when nothing at all happens, sleep until something
// does.  A busy loop never sleeps here; with a button held the sleep is
// short, so a held button's repeat runs at the pace of its own pauses.
static void pump_poll(void)
{
    audio_idle(); // also in a busy loop, which never sleeps below
    if (!have_display) return;
    int n = events();
    if (frame_changed()) {
        uint32_t due = last_present + FRAME_MS, now = SDL_GetTicks();
        if ((int32_t)(now - due) >= 0) {
            present();
        } else if (!n && !busy) {
            sleep_for_event((int)(due - now));
            events();
            if ((int32_t)(SDL_GetTicks() - due) >= 0) present();
        }
        return;
    }
    // nothing to show and no input: whatever the program waits for is an
    // event, which ends the sleep at once
    if (!n && !busy) sleep_for_event(mdrv.buttons ? 1 : 100);
}

// A wait until a given time, showing changed frames on the way.
static void wait_until(uint32_t deadline)
{
    for (;;) {
        int changed = 0; // a frame still to show
        if (have_display) {
            events();
            changed = frame_changed();
            if (changed && (int32_t)(SDL_GetTicks() - (last_present + FRAME_MS)) >= 0) {
                present();
                changed = 0;
            }
        }
        int32_t left = (int32_t)(deadline - SDL_GetTicks());
        if (left <= 0) return;
        if (have_display) {
            int32_t to_frame = (int32_t)(last_present + FRAME_MS - SDL_GetTicks());
            int step = changed && to_frame > 0 && to_frame < left ? to_frame : left;
            sleep_for_event(std::min(step, 50));
        } else {
            SDL_Delay((Uint32)left);
        }
    }
}

//----------------------------------------------------------------------------
// Speaker: a square wave through the sound card, silent without one
//----------------------------------------------------------------------------
static SDL_AudioDeviceID audio;
static int audio_tried;
static volatile int tone_hz;
static int audio_rate = 44100;

static void audio_fill(void *, Uint8 *stream, int len)
{
    static double phase;
    int16_t *out = (int16_t *)stream;
    int n = len / 2, hz = tone_hz;
    for (int i = 0; i < n; i++) {
        if (!hz) {
            out[i] = 0;
            continue;
        }
        phase += (double)hz / audio_rate;
        if (phase >= 1.0) phase -= (int)phase;
        out[i] = phase < 0.5 ? 3000 : -3000;
    }
}

// The device is open only while tones play and for a second after the last
// one: an open device keeps a thread busy filling silence.
static uint32_t tone_off_at;

// Opens the device.  Without one, the sound library's own complaints (a
// page of them from ALSA) are kept off standard error, and one line there
// says that the speaker stays silent.
static void audio_open(void)
{
    fflush(stderr);
    int saved = dup(2), quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && quiet >= 0) dup2(quiet, 2);
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want = {}, got = {};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = audio_fill;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (audio) {
            audio_rate = got.freq;
            SDL_PauseAudioDevice(audio, 0);
        }
    }
    fflush(stderr);
    if (saved >= 0 && quiet >= 0) dup2(saved, 2);
    if (saved >= 0) close(saved);
    if (quiet >= 0) close(quiet);
    audio_tried = !audio; // no device: do not ask again
    if (!audio) fprintf(stderr, "qspr: no sound device (%s); the speaker stays silent\n", SDL_GetError());
}

void plat_sound(int hz)
{
    if (hz <= 0) return;
    if (!audio && !audio_tried) audio_open();
    tone_hz = hz;
}

void plat_nosound(void)
{
    if (tone_hz) tone_off_at = SDL_GetTicks();
    tone_hz = 0;
}

static void audio_idle(void)
{
    if (audio && !tone_hz && SDL_GetTicks() - tone_off_at > 1000) {
        SDL_CloseAudioDevice(audio);
        audio = 0;
    }
}

//----------------------------------------------------------------------------
// Platform services
//----------------------------------------------------------------------------
static void on_signal(int) { signalled = 1; }

void plat_init(int, char **)
{
    if (!getcwd(startdir, sizeof startdir)) strcpy(startdir, ".");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    struct sigaction sa = {};
    sa.sa_handler = on_signal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return;
    // the largest whole multiple of a 4:3 VGA screen that fits the desktop
    SDL_Rect desk = {0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &desk);
    int k = std::max(1, std::min((desk.w - 16) / 320, (desk.h - 48) / 240));
    win = SDL_CreateWindow("QMX Sprite Editor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * k, 240 * k,
                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) return;
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) return;
    tex13 = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 320, 200);
    textex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 400);
    if (!tex13 || !textex) return;
    SDL_SetWindowMinimumSize(win, 320, 200);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    have_display = 1;
    present();
}

void plat_exit(int status)
{
    fflush(stdout);
    fflush(stderr);
    if (audio) SDL_CloseAudioDevice(audio);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    exit(status);
}

int plat_display_code(void) { return have_display ? 8 : 0; }

void plat_retrace(void)
{
    uint32_t now = SDL_GetTicks();
    wait_until(now + FRAME_MS - now % FRAME_MS);
}

void plat_mouse_poll(void)
{
    pump_poll();
    unseen = 0; // the program reads the record now
}

int plat_kbhit(void)
{
    if (!kq_count()) pump_poll();
    return kq_count() > 0;
}

int plat_getkey(void)
{
    while (!kq_count()) {
        if (!have_display) return 0x011B; // no keyboard at all: answer Escape
        pump_poll();
    }
    return kq_pop();
}

void plat_delay(int ms)
{
    if (ms > 0) wait_until(SDL_GetTicks() + (uint32_t)ms);
    else if (have_display) events();
}

uint32_t plat_ticks(void) { return SDL_GetTicks(); }

void be_warp(int x, int y)
{
    if (!have_display || !(SDL_GetWindowFlags(win) & SDL_WINDOW_INPUT_FOCUS)) return;
    int ww, wh, ow, oh;
    SDL_GetWindowSize(win, &ww, &wh);
    SDL_GetRendererOutputSize(ren, &ow, &oh);
    if (ow <= 0 || oh <= 0) return;
    SDL_Rect r = picture_rect();
    int px = r.x + (2 * x + 1) * r.w / 640, py = r.y + (2 * y + 1) * r.h / 400;
    SDL_WarpMouseInWindow(win, px * ww / ow, py * wh / oh);
}

// The child talks on the terminal; the caller polls it between plat_delay
// calls, which keep the window alive meanwhile.
int plat_spawn(const char *path, char *const argv[]) { return host_spawn(path, argv, 0); }
int plat_spawn_poll(int id, int *status) { return host_spawn_poll(id, status, 0); }

void plat_answer_close(int on) { answer_close = on; }

void plat_busy(int on) { busy = on; }

int plat_close_requested(void)
{
    int r = close_pending;
    close_pending = 0;
    return r;
}
