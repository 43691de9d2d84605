// The GL programs. All need a current context, and throw std::runtime_error naming what failed.
#pragma once

#include "engine/geometry.h"
#include "engine/tint.h"

namespace engine {

// The locations of the attributes in every program.
enum Attribute : unsigned { kPosition, kTexCoord, kColor };

unsigned buildSpriteProgram(Tint tint);
// Passes the texture on untouched.
unsigned buildCopyProgram();

// Makes the program take positions from (0, 0) to `extent` across the viewport.
void setProjection(unsigned program, Size extent);

}  // namespace engine
