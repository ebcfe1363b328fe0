// picturecmd.h - the tool panel's commands of the picture features, with
// what the panel does around each.
#pragma once

int picturetool(void);                  // runs the command of `tool`; 0 when it is none of them
