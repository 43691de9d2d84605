// How timers and animations compare times.
#pragma once

namespace engine {

// Sixty frames of 1/60 s make a second, whichever way their lengths were rounded.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
