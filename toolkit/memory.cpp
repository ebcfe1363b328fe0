// memory.cpp - the free-memory query of the DPMI host.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

QMX_PATCH("memory", 1.0f);

unsigned long getmemfree(void) { return plat_memfree(); }
