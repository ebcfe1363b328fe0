// dos.h - the two buttons that step outside the editing (dos.cpp): the
// command interpreter (T_SHELL) and the free-memory panel (T_MEMORY).
#pragma once

void dosshell(void);                    // runs the user's command interpreter, then resumes as before
void freememory(void);                  // "Free memory:%luk" until a click
const char *shellpath(void);            // the interpreter: COMSPEC, else SHELL, else /bin/sh
