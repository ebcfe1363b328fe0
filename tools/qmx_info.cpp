// qmx_info.cpp - qmx info: what a file is, judged from its bytes.
#include "qmx.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

int cmd_info(int argc, char **argv)
{
    if (argc < 1) return usage();
    int rc = 0;
    for (int i = 0; i < argc; i++) {
        size_t n = 0;
        unsigned char *p = readfile(argv[i], &n);
        char line[200];
        const char *why;
        if (!p) rc = fail(argv[i], "cannot read: %s", strerror(errno));
        else if (describe(argv[i], p, n, line, sizeof line)) printf("%s: %s\n", argv[i], line);
        else rc = fail(argv[i], "%s", (why = refused(p, n)) ? why : "not a file format qmx knows");
        free(p);
    }
    return rc;
}
