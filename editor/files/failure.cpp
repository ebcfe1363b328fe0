// failure.cpp - the checks and the message with which the picture, palette
// and font commands report a file they cannot use.
#include "files/failure.h"
#include "shell/widgets.h"
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

const char *unreadable(const char *name)
{
    FILE *f = plat_openread(name); // a plain file only: a FIFO would wait for good
    if (!f) return strerror(errno);
    errno = 0;
    getc(f);
    int err = ferror(f) ? (errno ? errno : EIO) : 0; // a read error (a folder is refused when opened)
    fclose(f);
    return err ? strerror(err) : nullptr;
}

const char *whyfailed(void) { return errno ? strerror(errno) : "cannot write the file"; }

void showfailure(const char *what, const char *why)
{
    covered(0);
    failmessage(what, why);
    restoremouseshape();
    covered(0);
}
