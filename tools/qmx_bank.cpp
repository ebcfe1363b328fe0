// qmx_bank.cpp - qmx bank: listing sprite banks and turning them into a
// folder of pictures and back.
#include "qmx.h"
#include "qfmt.h"

#include <cctype>
#include <cerrno>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

enum { MAXSLOT = 32767 };
// Shared by all three bank commands. Being static, every entry starts null, which bank_pack relies
// on to spot two pictures for one slot; each command frees the slots with qfreesprites before
// returning.
static block slots[MAXSLOT + 1];

// Loads a whole bank into slots; 0 with the reason given when it is not one.
static int loadbank(const char *path, unsigned char *pal)
{
    size_t n = 0;
    unsigned char *p = readfile(path, &n);
    // The comma operator prints the reason and still yields 0. errno is whatever the failing open
    // or read inside readfile left.
    if (!p) return fail(path, "cannot read: %s", strerror(errno)), 0;
    int bank = banksig(p, n);
    // The decode must finish here, since the file's bytes are freed on the next line.
    if (bank) bankdecode(p, n, pal, slots, 0, MAXSLOT);
    free(p);
    if (!bank) return fail(path, "not a sprite bank"), 0;
    return 1;
}

static int bank_list(const char *path)
{
    unsigned char pal[768];
    if (!loadbank(path, pal)) return 1;
    int used = 0, last = -1;
    for (int i = 0; i <= MAXSLOT; i++)
        if (slots[i]) used++, last = i;
    printf("%s: sprite bank, %d sprite%s, last used slot %d\n", path, used, used == 1 ? "" : "s", last);
    // With an empty bank last is -1 and this loop prints nothing.
    for (int i = 0; i <= last; i++)
        if (slots[i]) printf("  slot %4d: %d x %d\n", i, qgetblockwidth(slots[i]), qgetblockheight(slots[i]));
    qfreesprites(slots, 0, MAXSLOT);
    return 0;
}

static int bank_unpack(const char *path, const char *dir, const char *ext)
{
    // Checking the extension through a dummy name "x.EXT" rejects a bad --format before the bank
    // is read.
    std::string probe = std::string("x.") + ext;
    if (pickind(probe.c_str()) == PIC_NONE) return fail(ext, "unknown picture extension (pcx, cel, bmp, lbm, iff, blk, pak, png)");
    unsigned char pal[768];
    if (!loadbank(path, pal)) return 1;
    int rc = 0;
    // An existing folder is accepted; any other failure skips all writing below.
    if (mkdir(dir, 0777) != 0 && errno != EEXIST) rc = fail(dir, "cannot create: %s", strerror(errno));
    std::string palfile = std::string(dir) + "/palette.pal";
    int w = rc ? 0 : writefile(palfile.c_str(), pal, 768);
    if (w) rc = fail(palfile.c_str(), "%s", commitreason(w));
    // Stops at the first picture that cannot be written; pictures already written stay.
    for (int i = 0; i <= MAXSLOT && !rc; i++) {
        if (!slots[i]) continue;
        char name[32];
        // Slot 7 with "pcx" gives "/0007.pcx"; slots above 9999 get five digits, which slotname
        // reads back.
        snprintf(name, sizeof name, "/%04d.%s", i, ext);
        std::string f = dir + std::string(name);
        const char *why;
        if (writepic(f.c_str(), slots[i], pal, &why)) rc = fail(f.c_str(), "%s", why);
    }
    qfreesprites(slots, 0, MAXSLOT);
    return rc;
}

// The slot number of a picture named NNNN.EXT, or -1.
static int slotname(const char *name)
{
    int n = 0, digits = 0;
    while (isdigit((unsigned char)name[digits])) {
        n = n * 10 + (name[digits] - '0');
        // Giving up as soon as n passes MAXSLOT keeps the sum from overflowing. For example
        // "0042.pcx" gives 42, while "12a.pcx" and "palette.pal" give -1.
        if (n > MAXSLOT) return -1;
        digits++;
    }
    return digits && name[digits] == '.' && pickind(name) != PIC_NONE ? n : -1;
}

static int bank_pack(const char *dir, const char *path)
{
    DIR *d = opendir(dir);
    if (!d) return fail(dir, "cannot read: %s", strerror(errno));
    unsigned char pal[768], picpal[768];
    greypalette(pal);
    std::string palfile = std::string(dir) + "/palette.pal";
    // given is nonzero only when palette.pal was read; otherwise pal stays grey until a picture
    // supplies one.
    int given = readpalette(palfile.c_str(), pal), fromslot = -1, end = 0, rc = 0;
    // readdir gives names in no set order, hence tracking the lowest slot rather than taking the
    // first picture seen.
    while (dirent *e = readdir(d)) {
        int slot = slotname(e->d_name);
        if (slot < 0) continue;
        std::string f = std::string(dir) + "/" + e->d_name;
        // "0042.pcx" and "42.bmp" both land in slot 42.
        if (slots[slot]) {
            rc = fail(f.c_str(), "a second picture for slot %d", slot);
            break;
        }
        int haspal;
        const char *why;
        greypalette(picpal); // entries the picture's palette leaves unset
        slots[slot] = readpic(f.c_str(), picpal, &haspal, &why);
        if (!slots[slot]) {
            rc = fail(f.c_str(), "%s", why);
            break;
        }
        if (!given && haspal && (fromslot < 0 || slot < fromslot)) { // the palette of the lowest slot
            memcpy(pal, picpal, 768);
            fromslot = slot;
        }
        if (slot > end) end = slot;
    }
    closedir(d);
    // end starts at 0, so a folder without pictures still writes a bank covering slot 0.
    if (!rc && qsavesprites(pal, path, slots, 0, end) != 0) rc = fail(path, "cannot write the file (the old file, if any, is unchanged)");
    qfreesprites(slots, 0, MAXSLOT);
    return rc;
}

int cmd_bank(int argc, char **argv)
{
    static const char *const opts[] = {"format", nullptr};
    args a;
    // --format is accepted only with unpack; list and pack reject it as bad usage.
    if (!parseargs(argc, argv, &a, opts) || a.n < 2) return usage();
    if (!strcmp(a.word[0], "list") && a.n == 2 && !a.opt[0]) return bank_list(a.word[1]);
    if (!strcmp(a.word[0], "unpack") && a.n == 3) return bank_unpack(a.word[1], a.word[2], a.opt[0] ? a.opt[0] : "pcx");
    if (!strcmp(a.word[0], "pack") && a.n == 3 && !a.opt[0]) return bank_pack(a.word[1], a.word[2]);
    return usage();
}
