// headless.h - what the tests reach of the headless backend: input as a
// user would give it, the virtual clock, and the speaker's record.
#pragma once

#include <cstdint>

void hl_pointer(int x, int y);          // the pointer moves to screen pixel (x, y)
void hl_buttons(int buttons);           // the buttons held: bit 0 left, 1 right, 2 middle
void hl_key(int key);                   // one key: scan code << 8 | character code
uint64_t hl_now(void);                  // the virtual clock, milliseconds
void hl_on_tick(void (*fn)(uint64_t now)); // called on every virtual millisecond
int hl_tones(void);                     // tones started so far
int hl_tone(void);                      // the tone sounding now, 0 for none
void hl_memfree(unsigned long bytes);   // the free memory reported, 0 for the host's own
int hl_busy(void);                      // 1 while the program runs a loop that goes on without input
