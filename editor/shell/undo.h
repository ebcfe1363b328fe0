// undo.h - the one-level undo of the work buffer.
#pragma once

void getundo(void);                     // snapshot of the preview (every panel press but undo and the bank switch)
void putundo(void);                     // the undo button: the snapshot back into the buffer
