// qfadecol.cpp - palette fades: to black, up from black, from one palette to
// another, and the single steps of each.  Every fade makes 64 steps and moves
// each component by at most 1 per step, so any 6-bit value arrives.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

#include <cstring>

QMX_PATCH("qfadecol", 1.0f);

// The component bytes of entries start..end (taken as 8-bit indices).
static int first(int start) { return (start & 255) * 3; }
static int last(int end) { return (end & 255) * 3 + 2; }

void qfade_out_once(int start, int end, unsigned char *palette)
{
    for (int i = first(start); i <= last(end); i++)
        if (palette[i]) palette[i]--;
}

void qfade_in_once(int start, int end, const unsigned char *target, unsigned char *current)
{
    for (int i = first(start); i <= last(end); i++)
        if (current[i] < target[i]) current[i]++;
}

void qfade_between_once(int start, int end, unsigned char *current, const unsigned char *target)
{
    for (int i = first(start); i <= last(end); i++) {
        if (current[i] > target[i]) current[i]--;
        if (current[i] < target[i]) current[i]++;
    }
}

// Fades entries start..end of the display to black; palette is not touched.
void qfade_out(int start, int end, int speed, const unsigned char *palette)
{
    unsigned char now[768];
    memcpy(now, palette, sizeof now);
    for (int step = 0; step < 64; step++) {
        qfade_out_once(start, end, now);
        qsetpalette(start & 255, end & 255, now);
        plat_delay(speed);
    }
}

// Sets entries start..end of the display to black and fades them up to
// palette, which is the same afterwards as before.
void qfade_in(int start, int end, int speed, unsigned char *palette)
{
    unsigned char now[768];
    memcpy(now, palette, sizeof now);
    for (int i = first(start); i <= last(end); i++) now[i] = 0;
    qsetpalette(start & 255, end & 255, now);
    for (int step = 0; step < 64; step++) {
        qfade_in_once(start, end, palette, now);
        qsetpalette(start & 255, end & 255, now);
        plat_delay(speed);
    }
}

// Fades entries start..end of the display from `from` to `to`; `from` is
// changed step by step and equals `to` afterwards.  Each step waits before
// it loads the DAC.
void qfade_between(int start, int end, int speed, unsigned char *from, const unsigned char *to)
{
    for (int step = 0; step < 64; step++) {
        qfade_between_once(start, end, from, to);
        plat_delay(speed);
        qsetpalette(start & 255, end & 255, from);
    }
}
