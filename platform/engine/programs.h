// The GL programs. All need a current context, and throw std::runtime_error naming what failed.
#pragma once

#include "engine/tint.h"

namespace engine {

// The locations of the attributes in every program.
enum Attribute : unsigned { kPosition, kTexCoord, kColor };

// Takes design units through the uniform "u_projection".
unsigned buildSpriteProgram(Tint tint);
// Takes clip coordinates, and passes the texture on untouched.
unsigned buildCopyProgram();

}  // namespace engine
