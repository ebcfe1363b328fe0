// qputblok.cpp - the transparent row copy.
#include "qmx5.h"

#include <cstring>

// Copies n bytes, leaving the destination alone where the source is 0.  Four
// bytes are tested at a time: a group without any 0 is copied whole.
void putxray(unsigned char *dest, const unsigned char *src, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        if (src[i] && src[i + 1] && src[i + 2] && src[i + 3]) {
            memcpy(dest + i, src + i, 4);
            continue;
        }
        for (int k = i; k < i + 4; k++)
            if (src[k]) dest[k] = src[k];
    }
    for (; i < n; i++)
        if (src[i]) dest[i] = src[i];
}
