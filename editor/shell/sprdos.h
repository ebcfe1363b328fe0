// sprdos.h - the two buttons that step outside the editing: the command
// interpreter (tool 57) and the free-memory panel (tool 58).
#pragma once

void dosshell(void);                    // runs the user's command interpreter, then resumes as before
void freememory(void);                  // "Free memory:%luk" until a click
const char *shellpath(void);            // the interpreter: COMSPEC, else SHELL, else /bin/sh
