// memcap.h - caps the process's address space a little (1 MB) above what it
// uses now, so that the heap soon runs out.  For child processes (death
// tests); not under AddressSanitizer, whose shadow memory does not fit.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

// 0 when the cap is set.
inline int capmemory(void)
{
    long pages = 0;
    FILE *f = fopen("/proc/self/statm", "r");
    if (!f) return -1;
    int got = fscanf(f, "%ld", &pages);
    fclose(f);
    if (got != 1) return -1;
    rlimit cap = {(rlim_t)pages * sysconf(_SC_PAGESIZE) + (1 << 20), RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &cap);
}
