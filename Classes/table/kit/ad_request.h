// The one request with which every screen loads its advertisements, and the units it asks for.
#pragma once

#include "services/ad_provider.h"

namespace ad_units {
inline constexpr char kBanner[] = "vantorel/banner";
inline constexpr char kHandEnd[] = "vantorel/hand-end";
inline constexpr char kGameEnd[] = "vantorel/game-end";
}  // namespace ad_units

class AdRequest {
public:
    // Applies the game's ad configuration first. The request is the same whatever the consent.
    static const services::AdQuery& getInstance(int nonpersonalized);
};
