// pictures.h - the picture menus: whole pictures into and out of the
// picture buffer, single sprites into and out of the current slot, in the
// BLK, PAK, PCX, CEL, BMP (and, to load, LBM) formats; and the browser in
// which a loaded picture is dragged into place.
#pragma once

#include "qmx5.h"

void loadsavepic(void);                 // tool 22: the PIC menu, until CANCEL
void loadpics(int mode);                // the load menu: 0 the picture buffer, 1 the current slot
void savepics(int mode);                // the save menu: 0 the picture buffer, 1 the current slot
void move_around_pic(block picture);    // drag a picture over the screen, then into clipboard
