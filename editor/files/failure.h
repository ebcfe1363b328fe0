// failure.h - telling the user why a file could not be read or written.
#pragma once

// Null when the file opens and its first byte can be read (an empty file
// reads too); otherwise why not.  Checked before a loader that would end
// the program on a file it cannot open.
const char *unreadable(const char *name);

// Why the last write failed, from errno.
const char *whyfailed(void);

// "WHAT: WHY" in a failure panel for 2 s over the screen saved in
// background, which is then put back.
void showfailure(const char *what, const char *why);
