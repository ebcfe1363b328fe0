// bank.cpp - bank files: the load and save commands through the file
// selector, the bank writer with its backup copy, and the file copy.
#include "shell/bank.h"

#include "sprite.h"
#include "shell/screen.h"
#include "shell/slots.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/palette.h"
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The chunk copyfile copies with.
static const int32_t buffersize = 2048;

// The file selector's name, or null.
static char *choosefile(const char *title)
{
    qclip(0, 0, 319, 199);
    covered(1);
    return qfilesel("spr", title, 60, 10, background);
}

// Why a file cannot be loaded as a bank, or null when it can.  Checked
// before the bank is emptied, so that a wrong name never costs the user
// the bank in memory.
static const char *notabank(const char *name)
{
    int r = qchecksprites(name);
    return r > 0 ? nullptr : r < 0 ? strerror(errno) : "not a sprite file";
}

// A failure over the covered main screen, for 2 s.
static void loadsavefailed(const char *what, const char *why)
{
    moff();
    uncoverscreen();
    failmessage(what, why);
}

void loadbank(void)
{
    char *name = choosefile("Load a sprite file");
    int loaded = -1;
    if (name) {
        if (const char *why = notabank(name)) {
            loadsavefailed("Load failed", why);
            free(name);
            restoremouseshape();
            covered(0);
            return;
        }
        messagebox("Loading Sprites...");
        qfreesprites(sprites, 0, LASTSLOT);
        loaded = qloadsprites(palette, name, sprites, 0, LASTSLOT);
        maxsprite = LASTSLOT;
        interfacecolours(0);
        qsetpalette(0, 255, palette);
        restoremouseshape();
    }
    covered(0);
    if (loaded == 0) {
        snum = 0;
        sliderupdate();
        drawsprite();
    }
    if (name) newsprite(); // the bank is empty after a load that failed midway
    free(name);
    mon();
}

void savebank(void)
{
    char *name = choosefile("Save a sprite file");
    maxsprite = LASTSLOT;
    if (name) {
        messagebox("Saving Sprites...");
        if (savesprites(palette, name) != 0) loadsavefailed("Save failed", strerror(errno));
        free(name);
        restoremouseshape();
    }
    backtomain();
}

int backupname(const char *filename, char *out, int size)
{
    std::string name = filename;
    size_t base = name.find_last_of('/');
    base = base == std::string::npos ? 0 : base + 1;
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot < base) name += ".SPB";
    else name.replace(dot + 1, std::string::npos, "SPB");
    if ((int)name.size() >= size) return -1;
    memcpy(out, name.c_str(), name.size() + 1);
    return 0;
}

// Copies a file through a buffer of buffersize bytes.  The destination is
// written beside itself and renamed over, so a failed copy leaves an older
// destination as it was.  0, or -1 with errno telling why.
int16_t copyfile(const char *source, const char *destination)
{
    FILE *in = plat_openread(source);
    if (!in) return -1;
    plat_newfile out;
    unsigned char *chunk = (unsigned char *)malloc((size_t)buffersize);
    if (!chunk) errno = ENOMEM;
    if (!chunk || plat_create(destination, &out) != 0) {
        int err = errno;
        free(chunk);
        fclose(in);
        errno = err;
        return -1;
    }
    bool ok = true;
    for (size_t n; ok && (n = fread(chunk, 1, (size_t)buffersize, in)) > 0;) ok = fwrite(chunk, 1, n, out.f) == n;
    ok = ok && !ferror(in);
    free(chunk);
    fclose(in);
    return (int16_t)plat_commit(&out, ok);
}

// Writes the whole bank in the sprite bank layout, slots 0 to the last
// used one, through the toolkit's writer.  The new file is written beside
// the old one and renamed over it, and the backup copy is made only once
// the new bank is complete; a backup that cannot be made stops the save.
// So a failure leaves the earlier file and its backup as they were.  0 on
// success; -1 with errno telling why.
int savesprites(const unsigned char *pal, const char *filename)
{
    FILE *f = plat_openread(filename); // never waits, as a FIFO would have it
    bool existed = f != nullptr;
    if (f) fclose(f);
    plat_newfile nf;
    if (plat_create(filename, &nf) != 0) return -1;
    // the last slot number is the highest used one, LASTSLOT for an empty bank
    errno = 0;
    bool ok = qwritesprites(nf.f, pal, sprites, 0, LASTSLOT, LASTSLOT) == 0;
    if (fflush(nf.f) != 0) ok = false;
    if (!ok) return plat_commit(&nf, 0);
    // the backup is taken once the new bank is complete, just before it
    // replaces the old file
    if (existed && set_backup) {
        char backup[4096];
        if (backupname(filename, backup, sizeof backup) != 0) {
            errno = ENAMETOOLONG;
            return plat_commit(&nf, 0);
        }
        if (copyfile(filename, backup) != 0) return plat_commit(&nf, 0); // errno says why
    }
    if (plat_commit(&nf, 1) != 0) return -1;
    maxsprite = LASTSLOT;
    return 0;
}
