// qinitply.cpp - the per-scan-line work buffers of the polygon routines.
#include "qmx5.h"
#include "patch.h"

#include <cstdlib>

QMX_PATCH("qinitply", 1.0f);

int16_t *pstartx, *pendx, *pinten1, *pinten2, *polyx2, *polyy2, *pinit_array;
int polygon_buffer_size;

static int16_t **const buffers[] = {&pstartx, &pendx, &pinten1, &pinten2, &polyx2, &polyy2, &pinit_array};

void qdeinitpoly(void)
{
    for (int16_t **b : buffers) {
        free(*b);
        *b = nullptr;
    }
    polygon_buffer_size = 0;
}

// Buffers for size scan lines; pinit_array holds -16000 (a line no edge has
// crossed).  When memory runs out no buffers are kept and the size is 0, so
// the polygon routines draw nothing.
void qinitpoly(int size)
{
    qdeinitpoly();
    if (size <= 0) return;
    for (int16_t **b : buffers) {
        *b = (int16_t *)malloc((size_t)size * sizeof(int16_t));
        if (!*b) {
            qdeinitpoly();
            return;
        }
    }
    for (int i = 0; i < size; i++) pinit_array[i] = -16000;
    polygon_buffer_size = size;
}
