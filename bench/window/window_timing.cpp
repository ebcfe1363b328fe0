// window_timing.cpp - the editor's own timing in its window (the SDL
// backend, for real), run under Xvfb by bench/window_timing.sh:
//   - the animation sequencer playing slots with known pauses; each frame
//     is timed at the moment it reaches the frame buffer, and its time on
//     screen is compared with its pause;
//   - a macro of a few hundred records replayed through the input poll,
//     its real duration.
// The mouse is worked from a second thread through the driver's entry
// points, as the mouse driver's interrupt handler fed the program; the
// program polls as usual (an idle poll sleeps until a window event, which
// this input does not make, so each state is held for longer than that).
#include "common/host.h"
#include "files/fileutil.h"
#include "platform.h"
#include "shell/dispatch.h"
#include "shell/loop.h"
#include "shell/macro.h"
#include "shell/screen.h"
#include "shell/slots.h"
#include "shell/widgets.h"
#include "sprite.h"
#include "tools/animate.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

static double now_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static void after(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

// The mouse, as the driver's handler would see it move and press.
static void mouse_at(int x, int y, int buttons)
{
    drv_pointer(x, y);
    drv_buttons(buttons);
}

static void animation(int seconds)
{
    static const int pauses[] = {5, 10, 20, 50, 100, 13, 30, 70};
    const int n = 8;
    for (int i = 0; i < n; i++) {
        sprites[i] = qallocblock(8, 8);
        memset(sprites[i] + 4, 20 + i, 64);
        ans[i + 1] = (int16_t)i;
        ad[i + 1] = (int16_t)pauses[i];
    }
    ans[n + 1] = -1;

    struct change {
        double at;
        int colour;
    };
    std::vector<change> changes;
    changes.reserve(1 << 20);
    std::atomic<int> stop{0};
    std::atomic<double> pressed{0}, released{0};
    std::thread sampler([&] { // every 0.1 ms: the frame buffer's pixel in the view
        const volatile uint8_t *view = plat_vram() + 61 * 320 + 36;
        int last = -1;
        while (!stop) {
            int c = *view;
            if (c != last) changes.push_back({now_ms(), c});
            last = c;
            after(0.1);
        }
    });
    std::thread hand([&] {
        after(500);
        pressed = now_ms();
        mouse_at(50, 117, 1); // hold Animate
        after(1000.0 * seconds);
        released = now_ms();
        mouse_at(50, 117, 0);
        after(500);
        mouse_at(115, 117, 1); // the exit icon, held longer than an idle poll sleeps
        after(300);
        mouse_at(115, 117, 0);
    });
    anspr();
    hand.join();
    stop = 1;
    sampler.join();

    // a frame of slot k (colour 20 + k) lasts from its change to the next
    double sum = 0, worst = 0;
    int frames = 0;
    std::vector<double> per[n];
    for (size_t i = 1; i + 1 < changes.size(); i++) {
        int k = changes[i].colour - 20;
        // frames drawn while the button was held, after the first one
        if (k < 0 || k >= n || changes[i].at < pressed + 1 || changes[i + 1].at > released) continue;
        double lasted = changes[i + 1].at - changes[i].at, err = lasted - pauses[k];
        per[k].push_back(err);
        sum += std::fabs(err);
        worst = std::max(worst, std::fabs(err));
        frames++;
    }
    printf("animation: %d frames timed over %d s\n", frames, seconds);
    for (int k = 0; k < n; k++) {
        if (per[k].empty()) continue;
        double m = 0, w = 0;
        for (double e : per[k]) {
            m += e;
            w = std::max(w, std::fabs(e));
        }
        printf("  pause %3d ms: %4zu frames, mean error %+6.3f ms, worst %6.3f ms\n", pauses[k], per[k].size(),
               m / per[k].size(), w);
    }
    printf("  all frames: mean |error| %.3f ms, worst %.3f ms\n", frames ? sum / frames : 0.0, worst);
    qfreesprites(sprites, 0, 2000);
}

static void replay(int records)
{
    // a pen stroke: the button held over a path through the grid, then
    // released, then the end record
    char name[4200];
    if (homefile("sprmacro.tmp", name, sizeof name) != 0) exit(1);
    FILE *f = fopen(name, "wb");
    auto put = [&](int x, int y, int b) {
        int v[3] = {x, y, b};
        for (int w : v) {
            fputc(w & 255, f);
            fputc(w >> 8 & 255, f);
        }
    };
    for (int i = 0; i < records - 2; i++) put(4 + i % 120, 4 + i * 120 / records, 1);
    put(60, 60, 0);
    put(-1, -1, -1);
    fclose(f);
    tool = 0;
    col = 15;
    macro_replay();
    double t0 = now_ms();
    do {
        readmouse();
        if (pbut) checkmouse();
    } while (macrostate == 2);
    double t1 = now_ms();
    int painted = 0;
    for (auto &column : spr)
        for (unsigned char c : column) painted += c == 15;
    printf("macro: %d records replayed in %.1f ms (%.3f ms a record), %d cells painted\n", records, t1 - t0,
           (t1 - t0) / records, painted);
}

int main(int argc, char **argv)
{
    int seconds = argc > 1 ? atoi(argv[1]) : 10, records = argc > 2 ? atoi(argv[2]) : 400;
    plat_init(argc, argv);
    if (plat_display_code() != 8) {
        fprintf(stderr, "window_timing: no display\n");
        return 1;
    }
    if (!getcwd(origpath, sizeof origpath)) return 1;
    vga256();
    minit();
    startstate();
    background = qallocblock(320, 200);
    clipboard = qallocblock(320, 200);
    for (int i = 0; i < 256; i++) qsetrgb(i, i % 64, (i * 3) % 64, (i * 7) % 64, palette);
    qsetpalette(0, 255, palette);
    drawmainscreen();
    uncoverscreen();
    newsprite();
    mon();
    animation(seconds);
    replay(records);
    plat_exit(0);
}
