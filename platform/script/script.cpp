// script.cpp - the headless backend: no window, no audio, and a virtual
// millisecond clock that every wait advances at once.  Run with a script it
// is a harness that plays a user's input to the program at given virtual
// times and takes pictures of the screen; see docs/scripting.md.
#include "common/host.h"
#include "headless.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

static uint64_t vclock;          // virtual milliseconds since start
static int tone, tones;
static void (*tick_hook)(uint64_t);

//----------------------------------------------------------------------------
// The script
//----------------------------------------------------------------------------
enum act_kind { A_WAIT, A_MOVE, A_BUTTONS, A_KEY, A_SHOT, A_DUMP, A_MEMFREE, A_FAILSYNC, A_SYNCS };
struct action {
    act_kind kind;
    int a, b;                    // ms / x, y / buttons / key
    std::string file;
    int line;
};
static std::vector<action> acts;
static size_t next_act;
static uint64_t resume_at;       // when the next action may run
static int scripted;             // 1 when a script drives the program

static void shot(const char *path)
{
    static uint32_t px[640 * 200];
    int w = 320, h = 200;
    if (vga.mode == 0x13) {
        vga_render13(px);
    } else {
        vga_render_text(px, 1);
        w = TEXT_COLS * 8;
        h = TEXT_ROWS * 8;
    }
    if (png_write_rgb(path, px, w, h) != 0) {
        fprintf(stderr, "qspr-script: cannot write %s\n", path);
        exit(2);
    }
}

static void dump(const char *path)
{
    FILE *f = fopen(path, "wb");
    if (!f || fwrite(vga.vram, 1, sizeof vga.vram, f) != sizeof vga.vram ||
        fwrite(vga.dac, 1, sizeof vga.dac, f) != sizeof vga.dac || fclose(f) != 0) {
        fprintf(stderr, "qspr-script: cannot write %s\n", path);
        exit(2);
    }
}

// The number of sync calls the file service has made, as a line of text.
static void syncs(const char *path)
{
    FILE *f = fopen(path, "w");
    if (!f || fprintf(f, "%d\n", host_syncs()) < 0 || fclose(f) != 0) {
        fprintf(stderr, "qspr-script: cannot write %s\n", path);
        exit(2);
    }
}

// Runs the actions that are due.  When the last one has run the program is
// still going, so the harness ends it.
static void harness(void)
{
    while (next_act < acts.size() && vclock >= resume_at) {
        const action &a = acts[next_act++];
        switch (a.kind) {
        case A_WAIT: resume_at = vclock + (uint64_t)a.a; break;
        case A_MOVE: drv_pointer(a.a, a.b); break;
        case A_BUTTONS: drv_buttons(a.a); break;
        case A_KEY: kq_push(a.a); break;
        case A_SHOT: shot(a.file.c_str()); break;
        case A_DUMP: dump(a.file.c_str()); break;
        case A_MEMFREE: host_memfree = (unsigned long)a.a; break;
        case A_FAILSYNC: host_fail_sync(a.a); break;
        case A_SYNCS: syncs(a.file.c_str()); break;
        }
    }
    if (scripted && next_act == acts.size() && vclock >= resume_at) {
        fflush(stdout);
        fprintf(stderr, "qspr-script: script ended while the program was running\n");
        exit(124);
    }
}

// One virtual millisecond passes.
static void tick(void)
{
    vclock++;
    if (tick_hook) tick_hook(vclock);
    harness();
}

static void advance(uint64_t ms)
{
    for (uint64_t i = 0; i < ms; i++) tick();
}

static int key_code(const std::string &k)
{
    static const struct { const char *name; int key; } names[] = {
        {"space", 0x3920}, {"enter", 0x1C0D}, {"esc", 0x011B}, {"backspace", 0x0E08}, {"tab", 0x0F09},
        {"left", 0x4B00}, {"right", 0x4D00}, {"up", 0x4800}, {"down", 0x5000}, {"home", 0x4700},
        {"end", 0x4F00}, {"pgup", 0x4900}, {"pgdn", 0x5100}, {"insert", 0x5200}, {"delete", 0x5300},
        {"f1", 0x3B00}, {"f2", 0x3C00}, {"f3", 0x3D00}, {"f4", 0x3E00}, {"f5", 0x3F00},
        {"f6", 0x4000}, {"f7", 0x4100}, {"f8", 0x4200}, {"f9", 0x4300}, {"f10", 0x4400}};
    if (k.size() == 1) return (unsigned char)k[0];
    std::string l;
    for (char c : k) l += (char)tolower((unsigned char)c);
    for (auto &n : names)
        if (l == n.name) return n.key;
    return -1;
}

// Set-1 scan codes of the printable characters of a US keyboard, so that a
// typed character arrives as the BIOS would deliver it.
static int with_scan(int c)
{
    static const char rows[][2][14] = {
        {"1234567890-=", "!@#$%^&*()_+"}, {"qwertyuiop[]", "QWERTYUIOP{}"},
        {"asdfghjkl;'`", "ASDFGHJKL:\"~"}, {"\\zxcvbnm,./", "|ZXCVBNM<>?"}};
    static const int first[] = {0x02, 0x10, 0x1E, 0x2B};
    if (c > 0xFF) return c;
    if (c == ' ') return 0x3920;
    for (int r = 0; r < 4; r++)
        for (int s = 0; s < 2; s++)
            if (const char *p = strchr(rows[r][s], c))
                if (c) return (first[r] + (int)(p - rows[r][s])) << 8 | c;
    return c;
}

static int button_word(const std::string &w)
{
    if (w.empty() || w == "left") return 1;
    if (w == "right") return 2;
    if (w == "both") return 3;
    return -1;
}

static void bad_line(int n, const std::string &text)
{
    fprintf(stderr, "qspr-script: line %d is not a command: %s\n", n, text.c_str());
    exit(2);
}

// The optional button word that ends a line, and nothing after it.
static int last_buttons(std::istringstream &ss, int n, const std::string &text)
{
    std::string word, extra;
    ss >> word;
    int b = button_word(word);
    if (b < 0 || (ss >> extra)) bad_line(n, text);
    return b;
}

static void load_script(std::istream &in)
{
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        n++;
        std::string line = text.substr(0, text.find('#'));
        std::istringstream ss(line);
        std::string cmd;
        if (!(ss >> cmd)) continue;
        auto push = [&](act_kind k, int a = 0, int b = 0, const std::string &f = "") {
            acts.push_back(action{k, a, b, f, n});
        };
        std::string rest;
        int x1, y1, x2, y2, ms;
        if (cmd == "wait") {
            if (!(ss >> ms) || ms < 0 || (ss >> rest)) bad_line(n, text);
            push(A_WAIT, ms);
        } else if (cmd == "move") {
            if (!(ss >> x1 >> y1) || (ss >> rest)) bad_line(n, text);
            push(A_MOVE, x1, y1);
        } else if (cmd == "down") {
            push(A_BUTTONS, last_buttons(ss, n, text));
        } else if (cmd == "up") {
            if (ss >> rest) bad_line(n, text);
            push(A_BUTTONS, 0);
        } else if (cmd == "click") {
            if (!(ss >> x1 >> y1)) bad_line(n, text);
            int b = last_buttons(ss, n, text);
            push(A_MOVE, x1, y1);
            push(A_BUTTONS, b);
            push(A_WAIT, 40);
            push(A_BUTTONS, 0);
            push(A_WAIT, 40);
        } else if (cmd == "drag") {
            if (!(ss >> x1 >> y1 >> x2 >> y2)) bad_line(n, text);
            int b = last_buttons(ss, n, text);
            push(A_MOVE, x1, y1);
            push(A_BUTTONS, b);
            int dx = x2 - x1, dy = y2 - y1;
            int steps = (std::max(std::abs(dx), std::abs(dy)) + 1) / 2;
            for (int i = 1; i <= steps; i++) {
                push(A_WAIT, 10);
                push(A_MOVE, x1 + dx * i / steps, y1 + dy * i / steps);
            }
            push(A_BUTTONS, 0);
            push(A_WAIT, 10); // one more step's time: no hand presses again in the same instant
        } else if (cmd == "key") {
            std::string k;
            if (!(ss >> k) || (ss >> rest)) bad_line(n, text);
            int code = key_code(k);
            if (code < 0) bad_line(n, text);
            push(A_KEY, with_scan(code));
        } else if (cmd == "type") {
            size_t at = line.find("type") + 4;
            if (at < line.size() && line[at] == ' ') at++;
            for (size_t i = at; i < line.size(); i++) {
                push(A_KEY, with_scan((unsigned char)line[i]));
                push(A_WAIT, 10);
            }
        } else if (cmd == "memfree") {
            long bytes;
            if (!(ss >> bytes) || bytes < 1 || bytes > 0x7FFFFFFF || (ss >> rest)) bad_line(n, text);
            push(A_MEMFREE, (int)bytes);
        } else if (cmd == "shot" || cmd == "dump" || cmd == "syncs") {
            std::string f;
            if (!(ss >> f) || (ss >> rest)) bad_line(n, text);
            push(cmd == "shot" ? A_SHOT : cmd == "dump" ? A_DUMP : A_SYNCS, 0, 0, f);
        } else if (cmd == "failsync") {
            int count;
            if (!(ss >> count) || count < 0 || (ss >> rest)) bad_line(n, text);
            push(A_FAILSYNC, count);
        } else {
            bad_line(n, text);
        }
    }
}

//----------------------------------------------------------------------------
// Platform services
//----------------------------------------------------------------------------
void plat_init(int argc, char **argv)
{
    if (argc <= 0) return; // a library user (the tests, the qmx tool): no script
    if (argc != 2) {
        fprintf(stderr, "usage: %s SCRIPT   (a file, or - for standard input)\n", argv[0]);
        exit(2);
    }
    if (!strcmp(argv[1], "-")) {
        load_script(std::cin);
    } else {
        std::ifstream in(argv[1]);
        if (!in) {
            fprintf(stderr, "qspr-script: cannot read %s\n", argv[1]);
            exit(2);
        }
        load_script(in);
    }
    scripted = 1;
    harness(); // actions due at time 0
}

void plat_exit(int status)
{
    fflush(stdout);
    fflush(stderr);
    exit(status);
}

int plat_display_code(void) { return 8; }

void plat_retrace(void)
{
    // retraces start at 1000/70 ms intervals: frame n at floor(n * 1000 / 70)
    uint64_t n = vclock * 70 / 1000 + 1;
    uint64_t at = (n * 1000 + 69) / 70;
    advance(at > vclock ? at - vclock : 1);
}

void plat_mouse_poll(void) { tick(); }

int plat_kbhit(void)
{
    tick();
    return kq_count() > 0;
}

int plat_getkey(void)
{
    uint64_t since = vclock;
    while (!kq_count()) {
        if (!scripted && !tick_hook && vclock - since > 600000) {
            fprintf(stderr, "headless: waited ten minutes for a key that nothing can give\n");
            exit(124);
        }
        tick();
    }
    return kq_pop();
}

void plat_sound(int hz)
{
    if (hz <= 0) return;
    tone = hz;
    tones++;
}

void plat_nosound(void) { tone = 0; }

void plat_delay(int ms)
{
    if (ms > 0) advance((uint64_t)ms);
}

uint32_t plat_ticks(void) { return (uint32_t)vclock; }

// No host pointer to move, and no close request ever comes.
void be_warp(int, int) {}

// No window to keep alive while a child runs: the poll waits for its end,
// and the child reads /dev/null, so a script never waits for a person.
int plat_spawn(const char *path, char *const argv[]) { return host_spawn(path, argv, 1); }
int plat_spawn_poll(int id, int *status) { return host_spawn_poll(id, status, 1); }

void plat_answer_close(int) {}
static int busyloop;
void plat_busy(int on) { busyloop = on; } // virtual time never idles
int plat_close_requested(void) { return 0; }

//----------------------------------------------------------------------------
// Test hooks
//----------------------------------------------------------------------------
void hl_pointer(int x, int y) { drv_pointer(x, y); }
void hl_buttons(int buttons) { drv_buttons(buttons); }
void hl_key(int key) { kq_push(key); }
uint64_t hl_now(void) { return vclock; }
void hl_on_tick(void (*fn)(uint64_t)) { tick_hook = fn; }
int hl_tones(void) { return tones; }
int hl_tone(void) { return tone; }
void hl_memfree(unsigned long bytes) { host_memfree = bytes; }
int hl_busy(void) { return busyloop; }
