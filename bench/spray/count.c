/* count.c - the C run-time's rand(), counted, for the spray benchmark.  The
 * editor's spray draws two numbers a spot and nothing else draws any, so a
 * copy of the editor linked with this file prints at its exit how many
 * spots it sprayed and the time from the first to the last of them.  The
 * numbers are the run-time's own (glibc's rand is its random). */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long calls;
static double first, last;

static double seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void report(void)
{
    double t = last - first;
    fprintf(stderr, "spray: %ld spots in %.3f s: %.0f spots a second\n", calls / 2, t, t > 0 ? calls / 2 / t : 0);
}

int rand(void)
{
    last = seconds();
    if (!calls++) {
        first = last;
        atexit(report);
    }
    return (int)random();
}
