// widgets.h - the editor's widgets (widgets.cpp): arrows, the question box,
// the message panels, the hit test, the beep, and covering the main screen.
// The raised button qbutt is the toolkit's.
#pragma once

#include "layout.h"

#include <cstdint>

int16_t hitbutton(int x1, int y1, int x2, int y2); // 1 when the mouse record lies strictly inside
void varrow(int x1, int y1, int x2, int y2, int direction, int size); // shaft and head: up 0, down 1, left 2, right 3
int16_t yesno(const char *message);     // the OK/CANCEL question: 1 for OK
void messagebox(const char *message);   // one-line panel and the wait cursor; the message is a format
void failmessage(const char *what, const char *why); // "what: why" on a panel that fits the screen, for 2 s
void restoremouseshape(void);           // the arrow cursor
void qsound(int frequency);             // speaker on unless SOUND is off
void beep(int frequency, int ms);       // qsound for ms milliseconds
void coverscreen(void);                 // display into background
void uncoverscreen(void);               // background back onto the display
void covered(int on);                   // either (1 cover, 0 uncover) with the cursor hidden for the copy
void flash(const place &p);             // inverts a pressed button (twice restores it)
