// dos.cpp - the DOS services on the host: console output, directory search,
// the current directory, the "drives" (the host's roots), free memory and
// memory locking.
#include "host.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

//----------------------------------------------------------------------------
// Console output: the text screen and the process's own streams
//----------------------------------------------------------------------------
void host_print(int err, const char *s)
{
    vga_text_write(s);
    FILE *f = err ? stderr : stdout;
    fputs(s, f);
    fflush(f);
}

static void vprint(int err, const char *fmt, va_list ap)
{
    char buf[1024];
    vsnprintf(buf, sizeof buf, fmt, ap);
    host_print(err, buf);
}

void plat_print(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprint(0, fmt, ap);
    va_end(ap);
}

void plat_eprint(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprint(1, fmt, ap);
    va_end(ap);
}

//----------------------------------------------------------------------------
// Directory search (find first / find next)
//----------------------------------------------------------------------------

// DOS wildcard match, case-insensitive as DOS names were: '*' any run, '?'
// one character.  "*.*" matches every name, with or without an extension.
static int wildmatch(const char *p, const char *s)
{
    if (!strcmp(p, "*.*")) return 1;
    const char *star = nullptr, *resume = nullptr;
    while (*s) {
        if (*p == '*') {
            star = p++;
            resume = s;
        } else if (*p == '?' || tolower((unsigned char)*p) == tolower((unsigned char)*s)) {
            p++;
            s++;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return 0;
        }
    }
    while (*p == '*') p++;
    return *p == 0;
}

static int find_step(plat_find *f)
{
    DIR *d = (DIR *)f->handle;
    if (!d) return -1;
    while (struct dirent *e = readdir(d)) {
        const char *n = e->d_name;
        if (strlen(n) >= sizeof f->name) continue;
        int dots = !strcmp(n, ".") || !strcmp(n, "..");
        if (n[0] == '.' && !dots) continue; // hidden entries stay hidden
        struct stat st;
        if (stat(n, &st) != 0) continue;
        int dir = S_ISDIR(st.st_mode);
        if (dir && !(f->want & PLAT_A_DIR)) continue;
        if (!dir && !S_ISREG(st.st_mode)) continue;
        if (!wildmatch(f->pattern, n)) continue;
        strcpy(f->name, n);
        f->attrib = dir ? PLAT_A_DIR : 0;
        f->size = dir ? 0 : (st.st_size > 0x7FFFFFFF ? 0x7FFFFFFF : (int32_t)st.st_size);
        return 0;
    }
    return -1;
}

int plat_findfirst(const char *pattern, int attrib, plat_find *f)
{
    memset(f, 0, sizeof *f);
    // the pattern ends at its first blank ("*.c  " is "*.c")
    size_t n = 0;
    while (pattern[n] && pattern[n] != ' ' && n < sizeof f->pattern - 1) {
        f->pattern[n] = pattern[n];
        n++;
    }
    f->want = attrib;
    f->handle = opendir(".");
    if (find_step(f) == 0) return 0;
    plat_findclose(f);
    return -1;
}

int plat_findnext(plat_find *f)
{
    if (find_step(f) == 0) return 0;
    plat_findclose(f);
    return -1;
}

void plat_findclose(plat_find *f)
{
    if (f->handle) closedir((DIR *)f->handle);
    f->handle = nullptr;
}

//----------------------------------------------------------------------------
// Current directory and roots
//----------------------------------------------------------------------------
int plat_getcwd(char *buf, int size) { return getcwd(buf, (size_t)size) ? 0 : -1; }

int plat_chdir(const char *path) { return chdir(path) == 0 ? 0 : -1; }

// Where DOS had drive letters the host has roots: the file system's root and
// the user's home directory.
int plat_root(int n, char *buf, int size)
{
    const char *r = nullptr;
    if (n == 0) r = "/";
    if (n == 1) r = getenv("HOME");
    if (!r || !*r || (int)strlen(r) >= size) return -1;
    strcpy(buf, r);
    return 0;
}

//----------------------------------------------------------------------------
// Safe replacement of files
//----------------------------------------------------------------------------
int plat_create(const char *name, plat_newfile *nf)
{
    nf->f = nullptr;
    nf->temp[0] = 0;
    struct stat st;
    int exists = stat(name, &st) == 0;
    std::string target = name;
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        // a file without write permission stays unwritten, even for root,
        // as DOS's read-only attribute did
        if (access(name, W_OK) != 0 || !(st.st_mode & 0222)) {
            errno = EACCES;
            return -1;
        }
        if (char *real = realpath(name, nullptr)) {
            target = real;
            free(real);
        }
    }
    if (target.size() + 8 > sizeof nf->target) {
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(nf->target, target.c_str());
    if (exists && !S_ISREG(st.st_mode)) { // a device: written in place
        nf->f = fopen(nf->target, "wb");
        return nf->f ? 0 : -1;
    }
    std::string temp = target + ".XXXXXX"; // fits: checked with the target
    memcpy(nf->temp, temp.c_str(), temp.size() + 1);
    int fd = mkstemp(nf->temp);
    if (fd < 0) {
        nf->temp[0] = 0;
        return -1;
    }
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? (st.st_mode & 07777) : (0666 & ~mask));
    nf->f = fdopen(fd, "wb");
    if (!nf->f) {
        int err = errno;
        close(fd);
        unlink(nf->temp);
        nf->temp[0] = 0;
        errno = err;
        return -1;
    }
    return 0;
}

int plat_commit(plat_newfile *nf, int ok)
{
    if (!nf->f) {
        errno = EBADF;
        return -1;
    }
    // the caller's failure keeps its reason
    int err = ok ? 0 : (errno ? errno : EIO);
    if (ferror(nf->f) && ok) { // a write failed: errno still says why
        ok = 0;
        err = errno ? errno : EIO;
    }
    if (fflush(nf->f) != 0 && ok) {
        ok = 0;
        err = errno;
    }
    if (fclose(nf->f) != 0 && ok) {
        ok = 0;
        err = errno;
    }
    nf->f = nullptr;
    if (nf->temp[0]) {
        if (ok && rename(nf->temp, nf->target) != 0) {
            ok = 0;
            err = errno;
        }
        if (!ok) unlink(nf->temp);
        nf->temp[0] = 0;
    }
    if (ok) return 0;
    errno = err ? err : EIO;
    return -1;
}

//----------------------------------------------------------------------------
// DPMI
//----------------------------------------------------------------------------
unsigned long host_memfree;

unsigned long plat_memfree(void)
{
    if (host_memfree) return host_memfree;
    unsigned long kb = 0;
    if (FILE *f = fopen("/proc/meminfo", "r")) {
        char line[128];
        while (fgets(line, sizeof line, f))
            if (sscanf(line, "MemAvailable: %lu kB", &kb) == 1) break;
        fclose(f);
    }
    return kb ? kb * 1024 : 64ul << 20;
}

// Nothing is ever paged out from under a handler here.
int plat_lock(const void *, unsigned long) { return 1; }
