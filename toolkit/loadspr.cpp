// loadspr.cpp - sprite bank files: arrays of blocks with one palette.
#include "qmx5.h"
#include "patch.h"

QMX_PATCH("loadspr", 1.0f);

// Frees the non-empty slots start..end and leaves the whole range null.
void qfreesprites(block *sprites, int start, int end)
{
    for (int i = start; i <= end; i++) {
        if (sprites[i]) qfreeblock(sprites[i]);
        sprites[i] = nullptr;
    }
}
