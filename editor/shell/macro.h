// macro.h - the macro recorder (macro.cpp), buttons T_RECORD to
// T_SAVEMACRO: mouse input recorded into the working file sprmacro.tmp (in
// the start-up folder) and played back through the editor's input poll.
#pragma once

#include <cstdint>

extern int16_t macrostate;              // input source: 0 live, 1 recording, 2 replaying
extern int16_t lastb;                   // buttons of the last record written
extern int16_t macrorepeat;             // passes of the next replay, 1 to 2001

void macropoll(void);                   // readmouse's part: record the poll, or replace it by a record
void addmacrobuffer(int x, int y, int buttons); // one 6-byte record
void macro_start(void);                 // tool 48
void macro_stop(void);                  // tool 49
void macro_replay(void);                // tool 50, left button
void macro_end(void);                   // ends a replay at once (a close request)
void set_macro_repeat(void);            // tool 50, right button: the repeat count
void macro_load(void);                  // tool 51
void macro_save(void);                  // tool 52
