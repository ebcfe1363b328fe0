// vm.cpp - large memory on the host: fresh pages for big buffers, huge-page
// advice, and read-only views of files.
#include "host.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

void *plat_bigalloc(size_t n)
{
    // mmap refuses a zero length, so an n of 0 maps one byte; anonymous pages come zeroed.
    void *p = mmap(nullptr, n ? n : 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // Only advice: its result is ignored, and the memory is usable either way.
    madvise(p, n, MADV_HUGEPAGE);
    return p;
}

void plat_bigfree(void *p, size_t n)
{
    // Must be given the same n as plat_bigalloc, since both turn an n of 0 into a one-byte
    // mapping.
    if (p) munmap(p, n ? n : 1);
}

void plat_hugepages(void *p, size_t n) { madvise(p, n, MADV_HUGEPAGE); }

const unsigned char *plat_map(FILE *f, long at, size_t len, plat_view *v)
{
    v->base = nullptr;
    v->len = 0;
    struct stat st;
    int fd = fileno(f);
    if (at < 0 || fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if ((unsigned long long)st.st_size < (unsigned long long)at + len) return nullptr;
    long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return nullptr;
    // mmap needs a page-aligned offset: with 4096-byte pages and at 5000, base is 4096, 904 extra
    // bytes are mapped and the answer points 904 bytes in.
    long base = at - at % page;
    size_t n = len + (size_t)(at - base);
    void *m = mmap(nullptr, n ? n : 1, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, base);
    if (m == MAP_FAILED) return nullptr;
    v->base = m;
    v->len = n ? n : 1;
    return (const unsigned char *)m + (at - base);
}

void plat_unmap(plat_view *v)
{
    if (v->base) munmap(v->base, v->len);
    v->base = nullptr;
    v->len = 0;
}
