// setup.h - the three settings and razozav.cfg, the setup screen and the
// title screen (setup.cpp).  The configuration file lies in the editor's
// start-up folder, origpath.
#pragma once

#include <cstdint>

void default_config(void);              // the settings of a fresh configuration
int16_t find_config(void);              // 1 when razozav.cfg can be opened
void load_config(void);                 // reads the settings; fields beyond a short file keep theirs
int save_config(void);                  // writes the settings: 0, or -1 with errno set
void configfailed(void);                // why save_config failed, on a panel for 2 s
void draw_setup(void);                  // the setup screen, on the display
int16_t check_config(void);             // runs the setup screen: 1 when SAVE CONFIG ended it
void do_setup(void);                    // the setup button
void registerscreen(void);              // the title screen
