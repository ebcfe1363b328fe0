// lockmem.cpp - locking memory against paging (for the mouse handler).
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

QMX_PATCH("lockmem", 1.0f);

int lock_region(const void *address, unsigned long length) { return plat_lock(address, length); }
