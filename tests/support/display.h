// display.h - the fixture of the drawing tests: the display in mode 13h,
// selected, cleared to colour 0.
#pragma once

#include "qmx5.h"

#include <gtest/gtest.h>

struct Display : ::testing::Test {
    void SetUp() override
    {
        vga256();
        qnormscreen();
        qcls(0);
    }
};
