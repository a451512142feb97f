#pragma once

// Images and a recording backend for the render tests.

#include "tests/common/png_pixels.h"
#include "tests/common/recording_graphics.h"
