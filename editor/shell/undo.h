// undo.h - the one-level undo of the work buffer.
#pragma once

#include "qmx5.h"

extern block undo;                      // the snapshot, 64 x 64, or null before the first

void getundo(void);                     // snapshot of the preview (every panel press but undo and the bank switch)
void putundo(void);                     // the undo button: the snapshot back into the buffer
