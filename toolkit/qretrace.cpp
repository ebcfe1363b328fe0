// qretrace.cpp - the vertical retrace wait.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

QMX_PATCH("qretrace", 1.0f);

// Returns at the beginning of the next retrace, never in the middle of one.
void qretrace(void) { plat_retrace(); }
