#pragma once

// Images and a recording backend for the render tests.

#include "tests/common/png_pixels.h"
#include "engine/render/recording_graphics.h"
