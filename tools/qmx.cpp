// qmx - the QMX toolkit's file formats from the command line: what a file
// is, conversions between the picture formats, sprite banks and data
// libraries.
#include "qmx.h"

#include "platform.h"
#include "qfmt.h"

#include <cstdarg>
#include <cstring>

static const char usage_text[] =
    "usage: qmx COMMAND ...\n"
    "  qmx help                               this text\n"
    "  qmx lib build LIB FILE... [--password P]   pack files into a data library\n"
    "  qmx lib list LIB                       members, sizes and offsets\n"
    "  qmx lib extract LIB DIR [--password P] write every member into DIR\n";

int usage(void)
{
    fputs(usage_text, stderr);
    return 2;
}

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
    for (int i = 0; i < argc; i++) {
        if (!strncmp(argv[i], "--", 2)) {
            int k = 0;
            while (opts[k] && strcmp(opts[k], argv[i] + 2)) k++;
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
        buf = (unsigned char *)malloc(len ? (size_t)len : 1);
        if (buf && fread(buf, 1, (size_t)len, f) != (size_t)len) {
            free(buf);
            buf = nullptr;
        }
        *n = (size_t)len;
    }
    fclose(f);
    return buf;
}

int writefile(const char *path, const void *p, size_t n)
{
    qout o{};
    outbytes(&o, p, n);
    return outcommit(&o, path);
}

const char *commitreason(int rc)
{
    return rc == 1 ? "cannot create the file" : "write failed (the old file, if any, is unchanged)";
}

int main(int argc, char **argv)
{
    plat_init(0, nullptr);
    if (argc < 2) return usage();
    const char *cmd = argv[1];
    if (!strcmp(cmd, "help") || !strcmp(cmd, "--help") || !strcmp(cmd, "-h")) {
        fputs(usage_text, stdout);
        return 0;
    }
    if (!strcmp(cmd, "lib")) return cmd_lib(argc - 2, argv + 2);
    return usage();
}
