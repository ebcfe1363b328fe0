// qmx - the QMX toolkit's file formats from the command line: what a file
// is, conversions between the picture formats, sprite banks and data
// libraries.
#include "qmx.h"

#include "platform.h"
#include "qfmt.h"

#include <cstdarg>
#include <cstring>

// Printed by usage to stderr with exit status 2 and by the help command to stdout with status 0,
// so its command list must match the dispatch in main and the word counts each sub-command's
// parser accepts.
static const char usage_text[] =
    "usage: qmx COMMAND ...\n"
    "  qmx help                                what follows\n"
    "  qmx info FILE...                        what each file is, judged from its bytes\n"
    "  qmx convert IN OUT [--palette PAL]      between pictures, by extension: pcx cel bmp\n"
    "                                          lbm/iff (ILBM or PBM read, PBM written) blk\n"
    "                                          pak png (indexed); PAL replaces the palette\n"
    "                                          (BLK and PAK hold none: grey unless given)\n"
    "  qmx bank list BANK                      the used slots of a sprite bank\n"
    "  qmx bank unpack BANK DIR [--format EXT] one picture per used slot (NNNN.EXT, default\n"
    "                                          pcx) and palette.pal\n"
    "  qmx bank pack DIR BANK                  the reverse (palette.pal, else the palette\n"
    "                                          of the lowest slot's picture)\n"
    "  qmx lib build LIB FILE... [--password P] pack files into a data library\n"
    "  qmx lib list LIB                        members, sizes and offsets\n"
    "  qmx lib extract LIB DIR [--password P]  write every member into DIR (a symbolic\n"
    "                                          link standing there under a member's name\n"
    "                                          is replaced, never written through)\n"
    "  qmx pal show PAL OUT                    the 256 colours as a 128 x 128 picture\n"
    "  qmx pal extract PICTURE OUT             the palette of a picture as a palette file\n"
    "Exit status: 0 done, 1 failed (one line names the file and the reason), 2 bad usage.\n";

int usage(void)
{
    fputs(usage_text, stderr);
    return 2;
}

// The reason is formatted into 512 bytes, so vsnprintf cuts a longer one. Returning 1 lets a
// caller write return fail(...) as its exit status.
int fail(const char *file, const char *fmt, ...)
{
    char reason[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(reason, sizeof reason, fmt, ap);
    va_end(ap);
    fprintf(stderr, "qmx: %s: %s\n", file, reason);
    return 1;
}

// Splits argv into positional words and the --name value options in opts
// (a null-terminated list of names); 0 on a malformed line.
int parseargs(int argc, char **argv, args *a, const char *const *opts)
{
    *a = args{};
    // An option always takes the next argument as its value, even one starting with "--", and a
    // repeated option keeps its last value.
    for (int i = 0; i < argc; i++) {
        if (!strncmp(argv[i], "--", 2)) {
            int k = 0;
            while (opts[k] && strcmp(opts[k], argv[i] + 2)) k++;
            // An unknown name, an option with no value after it, or a name placed at or beyond
            // MAXOPTS in the list makes the whole line malformed.
            if (!opts[k] || i + 1 >= argc || k >= MAXOPTS) return 0;
            a->opt[k] = argv[++i];
        } else {
            if (a->n >= MAXWORDS) return 0;
            a->word[a->n++] = argv[i];
        }
    }
    return 1;
}

unsigned char *readfile(const char *path, size_t *n)
{
    FILE *f = fopen(path, "rb");
    if (!f) return nullptr;
    unsigned char *buf = nullptr;
    long len = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    if (len >= 0 && fseek(f, 0, SEEK_SET) == 0) {
        // An empty file still gets a one-byte buffer, so a null from malloc(0) cannot be taken for
        // a failure; the caller sees a non-null pointer with *n = 0.
        buf = (unsigned char *)malloc(len ? (size_t)len : 1);
        // A short read is a failure, and the buffer is freed before returning null.
        if (buf && fread(buf, 1, (size_t)len, f) != (size_t)len) {
            free(buf);
            buf = nullptr;
        }
        *n = (size_t)len;
    }
    fclose(f);
    return buf;
}

int writefile(const char *path, const void *p, size_t n, int follow)
{
    plat_newfile nf;
    if ((follow ? plat_create(path, &nf) : plat_create_nofollow(path, &nf)) != 0) return 1;
    // With n = 0 fwrite is skipped and the write counts as good. A nonzero result from plat_commit
    // becomes 2, and create failure above becomes 1, the two codes commitreason tells apart.
    return plat_commit(&nf, n == 0 || fwrite(p, 1, n, nf.f) == n) != 0 ? 2 : 0;
}

const char *commitreason(int rc)
{
    // Any code other than 1 reads as a write failure.
    return rc == 1 ? "cannot create the file" : "write failed (the old file, if any, is unchanged)";
}

int main(int argc, char **argv)
{
    // The platform is set up before any command runs.
    plat_init(0, nullptr);
    if (argc < 2) return usage();
    const char *cmd = argv[1];
    if (!strcmp(cmd, "help") || !strcmp(cmd, "--help") || !strcmp(cmd, "-h")) {
        fputs(usage_text, stdout);
        return 0;
    }
    // Each handler sees only the words after the command name, so its argv[0] is its own first
    // argument.
    if (!strcmp(cmd, "info")) return cmd_info(argc - 2, argv + 2);
    if (!strcmp(cmd, "convert")) return cmd_convert(argc - 2, argv + 2);
    if (!strcmp(cmd, "bank")) return cmd_bank(argc - 2, argv + 2);
    if (!strcmp(cmd, "lib")) return cmd_lib(argc - 2, argv + 2);
    if (!strcmp(cmd, "pal")) return cmd_pal(argc - 2, argv + 2);
    // An unknown command word is bad usage, exit status 2.
    return usage();
}
