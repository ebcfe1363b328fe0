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
#include <fcntl.h>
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
static int sync_saves;          // plat_sync_saves
static int syncs;               // sync calls made
static int failing_sync;        // the number of the call to fail (a test's request), 0 for none

void plat_sync_saves(int on) { sync_saves = on; }
int host_syncs(void) { return syncs; }
void host_fail_sync(int nth) { failing_sync = nth > 0 ? syncs + nth : 0; }

static int dosync(int fd)
{
    if (++syncs == failing_sync) {
        errno = EIO;
        return -1;
    }
    return fsync(fd);
}

// The folder part of a path with its slash, "" for a bare name.
static std::string folder(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A device written in place, opened without waiting: a FIFO with no reader
// fails here at once, and one that turned up since the caller looked is
// refused.
static int opendevice(plat_newfile *nf)
{
    int fd = open(nf->target, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    nf->f = fdopen(fd, "wb");
    if (!nf->f) {
        int err = errno;
        close(fd);
        errno = err;
        return -1;
    }
    return 0;
}

static int create(const char *name, plat_newfile *nf, int follow)
{
    nf->f = nullptr;
    nf->temp[0] = nf->target[0] = 0;
    struct stat st;
    int exists = (follow ? stat(name, &st) : lstat(name, &st)) == 0;
    int link = exists && S_ISLNK(st.st_mode); // not followed: replaced itself
    std::string target = name;
    if (exists && !link) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
            errno = EINVAL;
            return -1;
        }
        // a file without write permission stays unwritten, even for root,
        // as DOS's read-only attribute did
        if (access(name, W_OK) != 0 || !(st.st_mode & 0222)) {
            errno = EACCES;
            return -1;
        }
        if (follow)
            if (char *real = realpath(name, nullptr)) {
                target = real;
                free(real);
            }
    }
    // a short name of its own, whatever the length of the target's
    std::string temp = folder(target) + "qmx-XXXXXX.tmp";
    if (target.size() >= sizeof nf->target || temp.size() >= sizeof nf->temp) {
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(nf->target, target.c_str());
    if (exists && !link && !S_ISREG(st.st_mode)) return opendevice(nf);
    strcpy(nf->temp, temp.c_str());
    int fd = mkostemps(nf->temp, 4, O_CLOEXEC);
    if (fd < 0) {
        nf->temp[0] = 0;
        return -1;
    }
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists && !link ? (st.st_mode & 07777) : (0666 & ~mask));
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

int plat_create(const char *name, plat_newfile *nf) { return create(name, nf, 1); }
int plat_create_nofollow(const char *name, plat_newfile *nf) { return create(name, nf, 0); }

// Puts the folder's entries on disk (the rename).  A file system that
// cannot sync a folder (EINVAL) has nothing more to do.
static int syncfolder(const char *target)
{
    std::string dir = folder(target);
    int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int rc = dosync(fd);
    int err = errno;
    close(fd);
    errno = err;
    return rc != 0 && err != EINVAL ? -1 : 0;
}

int plat_commit(plat_newfile *nf, int ok)
{
    if (!nf->f) {
        errno = EBADF;
        return -1;
    }
    int sync = sync_saves && nf->temp[0];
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
    if (sync && ok && dosync(fileno(nf->f)) != 0) {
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
        // the new file is in place; a folder that cannot be synced leaves
        // it so and reports the save as failed: it may not survive a crash
        if (ok && sync && syncfolder(nf->target) != 0) {
            ok = 0;
            err = errno;
        }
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
