// qmx_lib.cpp - qmx lib: building, listing and unpacking data libraries.
#include "qmx.h"
#include "qfmt.h"
#include "qlibfmt.h"

#include <cctype>
#include <string>
#include <unordered_set>

#include <sys/stat.h>

// The upper-case DOS name (8.3) of a path's last component, or "" when it
// has none.
static std::string dosname(const char *path)
{
    // Only the part after the last '/' is named; a path without '/' is taken whole.
    const char *base = strrchr(path, '/');
    base = base ? base + 1 : path;
    std::string s;
    int stem = 0, ext = -1;
    for (const char *c = base; *c; c++) {
        unsigned char u = (unsigned char)*c;
        if (u == '.') {
            // A second dot, or a dot before any stem character, rules the name out, so ".profile"
            // and "a.b.c" both give "".
            if (ext >= 0 || stem == 0) return "";
            ext = 0;
        } else if (isalnum(u) || strchr("!#$%&'()-@^_`{}~", u)) {
            if (ext >= 0) ext++;
            else stem++;
        } else {
            return "";
        }
        s += (char)toupper(u);
    }
    // The stem must have 1 to 8 characters and the extension none or 1 to 3, so "readme.txt" gives
    // "README.TXT" while "notes." (ext 0) and "a.html" (ext 4) give "".
    if (stem < 1 || stem > 8 || ext == 0 || ext > 3) return "";
    return s;
}

// Scrambles text (n bytes) with the generator restarted at seed.
static void scramble(int32_t seed, const char *text, int n, unsigned char *out)
{
    // Setting fseed restarts the shared generator, so every call with the same seed adds the same
    // byte stream; the password and each member name are all scrambled from the stream's start.
    fseed = seed;
    // Each output byte is the text byte plus the generator value cut to 16 bits, then kept to its
    // low 8 bits.
    for (int i = 0; i < n; i++) out[i] = (unsigned char)((unsigned char)text[i] + (int16_t)qmxrand());
}

static int lib_build(const args *a, const char *pass)
{
    const char *lib = a->word[1];
    // Spaces are the padding of the stored password, so a space inside it could not be told from
    // the padding.
    if (strlen(pass) > (size_t)QLIB_PASSWORD || strchr(pass, ' ')) {
        fprintf(stderr, "qmx: a library password has at most %d characters and no spaces\n", QLIB_PASSWORD);
        return 2;
    }
    char field[QLIB_PASSWORD];
    memset(field, ' ', sizeof field);
    // The field holds the upper-cased password followed by spaces up to QLIB_PASSWORD characters.
    for (size_t i = 0; pass[i]; i++) field[i] = (char)toupper((unsigned char)pass[i]);
    // A zero byte would cut the stored password short: pick a seed without.
    int32_t seed = 0x51EDC0DE;
    unsigned char stored[QLIB_PASSWORD];
    // The seed is raised by one until no scrambled byte is zero; scramble overwrites all of stored
    // on every try.
    for (;; seed++) {
        scramble(seed, field, QLIB_PASSWORD, stored);
        if (!memchr(stored, 0, sizeof stored)) break;
    }
    qout o{};
    // Header: the 16-bit value 1, the seed that was found, then the scrambled password field.
    out16(&o, 1);
    out32(&o, (uint32_t)seed);
    outbytes(&o, stored, sizeof stored);
    std::unordered_set<std::string> names;
    for (int i = 2; i < a->n; i++) {
        const char *file = a->word[i];
        std::string name = dosname(file);
        if (name.empty()) {
            outfree(&o);
            return fail(file, "not a DOS file name (8.3, at most %d characters)", QLIB_NAME);
        }
        // Names are compared after upper-casing, so "a.txt" and "A.TXT" count as the same member.
        if (!names.insert(name).second) {
            outfree(&o);
            return fail(file, "a second member named %s", name.c_str());
        }
        size_t n = 0;
        unsigned char *data = readfile(file, &n);
        // The member size is stored in 32 bits, so larger files are refused.
        if (!data || n > 0xFFFFFFFFu) {
            free(data);
            outfree(&o);
            return fail(file, "cannot read: %s", strerror(errno));
        }
        // Each entry is a length byte and the scrambled name (15 bytes together, the rest zero),
        // then the 32-bit size, then the data.
        unsigned char entry[QLIB_ENTRY] = {};
        entry[0] = (unsigned char)name.size();
        scramble(seed, name.c_str(), (int)name.size(), entry + 1);
        outbytes(&o, entry, 15);
        out32(&o, (uint32_t)n);
        outbytes(&o, data, n);
        free(data);
    }
    // Nothing is written until here; a nonzero code from outcommit becomes its message.
    int rc = outcommit(&o, lib);
    return rc ? fail(lib, "%s", commitreason(rc)) : 0;
}

// Sets the library (its directory and header) after checking it can be read.
static int openlib(const char *lib)
{
    // Opening the file first lets an unreadable library be reported with errno before setlib runs.
    FILE *f = fopen(lib, "rb");
    if (!f) return fail(lib, "cannot open: %s", strerror(errno));
    fclose(f);
    setlib(lib);
    return 0;
}

static int lib_list(const char *lib)
{
    if (openlib(lib)) return 1;
    int count = 0;
    for (libnode *n = filenode->next; n; n = n->next) count++;
    printf("%s: data library, %d member%s, %s\n", lib, count, count == 1 ? "" : "s",
           checkpassword("") ? "no password" : "password set");
    for (libnode *n = filenode->next; n; n = n->next)
        printf("  %-12s %10u bytes at %u\n", n->name, n->size, n->offset);
    return 0;
}

static int lib_extract(const char *lib, const char *dir, const char *pass)
{
    if (openlib(lib)) return 1;
    if (!checkpassword(pass)) return fail(lib, "incorrect password");
    // An existing directory is accepted.
    if (mkdir(dir, 0777) != 0 && errno != EEXIST) return fail(dir, "cannot create: %s", strerror(errno));
    size_t len = 0;
    // The whole library is read once so each member's bytes can be copied from its offset.
    unsigned char *all = readfile(lib, &len);
    if (!all) return fail(lib, "cannot read: %s", strerror(errno));
    std::unordered_set<std::string> done;
    int rc = 0;
    for (libnode *n = filenode->next; n && !rc; n = n->next) {
        std::string name = n->name;
        // Names with '/', "." or ".." are skipped, so no member is written outside dir.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") continue;
        if (!done.insert(name).second) continue; // the first member of a name is the one a loader reads
        if ((uint64_t)n->offset + n->size > len) { // the file changed since its directory was read
            rc = fail(lib, "damaged: member %s lies outside the file", n->name);
            break;
        }
        // Member names are written to disk in lower case.
        for (char &c : name) c = (char)tolower((unsigned char)c);
        std::string path = std::string(dir) + "/" + name;
        int w = writefile(path.c_str(), all + n->offset, n->size, 0); // never through a link: never outside dir
        if (w) rc = fail(path.c_str(), "%s", commitreason(w));
    }
    free(all);
    return rc;
}

int cmd_lib(int argc, char **argv)
{
    static const char *const opts[] = {"password", nullptr};
    args a;
    // Every subcommand needs at least two words: the subcommand and the library.
    if (!parseargs(argc, argv, &a, opts) || a.n < 2) return usage();
    const char *pass = a.opt[0] ? a.opt[0] : "";
    if (!strcmp(a.word[0], "build") && a.n >= 2) return lib_build(&a, pass);
    // list takes no password option.
    if (!strcmp(a.word[0], "list") && a.n == 2 && !a.opt[0]) return lib_list(a.word[1]);
    if (!strcmp(a.word[0], "extract") && a.n == 3) return lib_extract(a.word[1], a.word[2], pass);
    return usage();
}
