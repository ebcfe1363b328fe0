// slots.h - the sprite bank in the editor (slots.cpp): the slot strip, the
// controls that move through it, Get and Put, insert and delete, and the
// copy dialog.  Bank files are in bank.h.
#pragma once

#include <cstdint>

extern int16_t copyfrom, copyend, copyto; // the copy dialog's ranges, kept between uses

void newsprite(void);                   // the slot strip and the slot number
void sliderupdate(void);                // the thumb after snum changed
void nextslot(void);                    // the slot steppers (the right button repeats)
void prevslot(void);
void slider(void);                      // drags the thumb: slots in steps of 20
void slotfield(void);                   // the typed slot number
void getslot(void);                     // Get: slot to work buffer
void putslot(void);                     // Put: work buffer to slot
void insert(void);                      // an empty slot at snum, when the last slot is free
void delete_slot(void);                 // removes slot snum; the later ones close the gap
void deleteall(void);                   // "Delete all sprites?"
void copysprites(void);                 // the copy dialog
