// player.h - input played to the program on the virtual clock while a call
// runs, as a user gives it, and what the tests watch meanwhile: the
// speaker, the cursor, pictures of the screen.
#pragma once

#include "platform.h"
#include "headless.h"
#include "common/host.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace player {

// One input event, `at` milliseconds after play() was called.
struct ev {
    uint64_t at;
    char kind; // 'm' move to (a, b), 'b' buttons a, 'k' key a, 's' a snapshot
    int a, b;
};

enum { ENTER = 0x1C0D, ESC = 0x011B, DEL = 0x5300, BKSP = 0x0E08, LEFT = 0x4B00 };

// The screen and the current folder when an 's' event came.
struct snapshot {
    std::vector<uint8_t> screen;
    std::string cwd;
};

struct playing {
    std::vector<ev> queue;
    size_t next = 0;
    int heard = 0;                 // the last tone heard while events were played
    void (*watch)() = nullptr;     // called on every virtual millisecond
    std::vector<snapshot> snaps;
    std::vector<ev> rescue;        // played when the queue ran out 3 s ago and the call still runs
    int rescued = 0;
};
inline playing &current() { static playing p; return p; }

inline int &heard() { return current().heard; }
inline void (*&watch())() { return current().watch; }
inline std::vector<snapshot> &snaps() { return current().snaps; }

inline std::string cwd()
{
    char b[4096];
    return getcwd(b, sizeof b) ? b : "";
}

inline void tick(uint64_t t)
{
    playing &p = current();
    if (hl_tone()) p.heard = hl_tone();
    if (p.watch) p.watch();
    while (p.next < p.queue.size() && p.queue[p.next].at <= t) {
        const ev e = p.queue[p.next++];
        if (e.kind == 'm') hl_pointer(e.a, e.b);
        else if (e.kind == 'b') hl_buttons(e.a);
        else if (e.kind == 'k') hl_key(e.a);
        else p.snaps.push_back({std::vector<uint8_t>(plat_vram(), plat_vram() + 64000), cwd()});
    }
    if (p.rescue.empty() || p.next < p.queue.size()) return;
    if (!p.queue.empty() && t < p.queue.back().at + 3000) return;
    // the events ran out and the call goes on: end it the hard way
    if (p.rescued++ > 3) {
        fprintf(stderr, "the call under test did not end\n");
        abort();
    }
    for (ev e : p.rescue) {
        e.at += t;
        p.queue.push_back(e);
    }
}

// Schedules events relative to the current virtual time.
inline void play(std::vector<ev> evs)
{
    uint64_t t = hl_now();
    for (auto &e : evs) e.at += t;
    playing &p = current();
    p.queue = evs;
    p.next = 0;
    p.heard = 0;
    p.rescued = 0;
    hl_on_tick(tick);
}

// A click at (x, y) starting at time t: 30 ms down.
inline std::vector<ev> click(uint64_t t, int x, int y, int buttons = 1)
{
    return {{t, 'm', x, y}, {t, 'b', buttons, 0}, {t + 30, 'b', 0, 0}};
}

// Characters typed from time t, 10 ms apart; returns the time after them.
inline uint64_t type(std::vector<ev> &evs, uint64_t t, const char *text)
{
    for (; *text; text++, t += 10) evs.push_back({t, 'k', (unsigned char)*text, 0});
    return t;
}

inline std::vector<ev> operator+(std::vector<ev> a, const std::vector<ev> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Plays the events with a snapshot at each of the times: snaps()[i] is the
// one at times[i] (the times ascending); earlier snapshots are dropped.
inline void playsnaps(std::vector<ev> evs, const std::vector<uint64_t> &times)
{
    for (uint64_t t : times) evs.push_back({t, 's', 0, 0});
    std::stable_sort(evs.begin(), evs.end(), [](const ev &a, const ev &b) { return a.at < b.at; });
    current().snaps.clear();
    play(evs);
}

// Steps one after another, each taking its time as a user's would.
struct steps {
    std::vector<ev> evs;
    uint64_t t = 0;
    void wait(int ms) { t += (uint64_t)ms; }
    void move(int x, int y)
    {
        evs.push_back({t, 'm', x, y});
        wait(5);
    }
    void press(int b)
    {
        evs.push_back({t, 'b', b, 0});
        wait(20);
    }
    void click(int x, int y, int b = 1)
    {
        move(x, y);
        press(b);
        press(0);
    }
    void key(int k)
    {
        evs.push_back({t, 'k', k, 0});
        wait(10);
    }
    void type(const std::string &s)
    {
        for (char c : s) key((unsigned char)c);
    }
    void snap()
    {
        wait(20);
        evs.push_back({t, 's', 0, 0});
    }
    void clear()
    {
        evs.clear();
        t = 0;
    }
};

// The mouse driver's show count (0 visible, below 0 hidden) at virtual time
// `at`, taken by the watch while events play; 99 until then.
inline int &cursorat()
{
    static int shown;
    return shown;
}
inline void watchcursor(uint64_t at)
{
    static uint64_t when;
    when = at;
    cursorat() = 99;
    watch() = [] {
        if (hl_now() == when) cursorat() = mdrv.shown;
    };
}

} // namespace player
