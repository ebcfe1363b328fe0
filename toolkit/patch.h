// patch.h - the version marker every toolkit module carries, so that the
// version of each module can be found in a finished program.
#pragma once

#include "qmx5.h"

#define QMX_PATCH(name, ver) \
    __attribute__((used)) static const struct patch_struct patch_struct = {{'Q', 'M', 'X', 'P', 'A', 'T', 'C', 'H'}, name, ver}
