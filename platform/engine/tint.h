// The shader programs that a sprite can be drawn with. The tints come from the package.
#pragma once

namespace engine {

enum class Tint { None, Green, Blue, Red, Grey, Yellow };

inline constexpr int kTintCount = 6;

}  // namespace engine
