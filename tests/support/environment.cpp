#include "support/environment.h"

#include <algorithm>
#include <cstdlib>

namespace support {
namespace {

// Each test runs in a scratch folder of its own, which a relative name must not point into.
const std::filesystem::path startingFolder = std::filesystem::current_path();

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

// Made here, parents and all. One that can't be made throws, naming it.
std::optional<std::filesystem::path> screenshotFolder() {
    const char* const name = std::getenv("VANTOREL_SCREENSHOTS");
    if (!name || !*name) return std::nullopt;
    const std::filesystem::path folder = startingFolder / name;
    std::filesystem::create_directories(folder);
    return folder;
}

bool tracesWanted() {
    return numberIn("VANTOREL_TRACE", 0) != 0;
}

}  // namespace support
