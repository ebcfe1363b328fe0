// keys.cpp - the BIOS keyboard buffer: a queue of keys, each the scan code in
// the high byte and the character code in the low byte.
#include "host.h"

// The BIOS buffer holds 15 keys; a host can deliver a burst faster than a
// program reads it, so ours is larger, and drops keys only when full.
static int queue[256];
static int head, count;

void kq_push(int key)
{
    if (count == 256) return;
    queue[(head + count) % 256] = key & 0xFFFF;
    count++;
}

int kq_count(void) { return count; }

int kq_pop(void)
{
    if (!count) return 0;
    int k = queue[head];
    head = (head + 1) % 256;
    count--;
    return k;
}
