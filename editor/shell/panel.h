// panel.h - the tool panel (panel.cpp): a press on it, the commands it runs,
// and the steps around each command.
#pragma once

void toolpanel(void);                   // a press on the tool panel
void pressbutton(int id);               // runs button id as if pressed (a close request: T_QUIT)
void toolarge(void);                    // "Sprite is larger than 64x64!" for 2 s
