#include "support/environment.h"

#include <algorithm>
#include <cstdlib>

namespace support {
namespace {

int numberIn(const char* variable, int unset) {
    const char* const text = std::getenv(variable);
    return text ? std::atoi(text) : unset;
}

int soakFactor() {
    return numberIn("VANTOREL_SOAK", 0);
}

}  // namespace

bool soaking() {
    return soakFactor() > 0;
}

int rounds(int usual) {
    return usual * std::max(soakFactor(), 1);
}

unsigned seed() {
    return numberIn("VANTOREL_SEED", 1);
}

std::optional<std::filesystem::path> screenshotFolder() {
    const char* const folder = std::getenv("VANTOREL_SCREENSHOTS");
    if (!folder) return std::nullopt;
    return folder;
}

bool tracesWanted() {
    return numberIn("VANTOREL_TRACE", 0) != 0;
}

}  // namespace support
