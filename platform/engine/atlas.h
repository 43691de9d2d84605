// The pictures of the package, by frame name. They are shared by the whole process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Texture;

struct Frame {
    std::string name;
    Size size;    // in design units
    Rect region;  // in fractions of the page, from its top left corner
    std::shared_ptr<const Texture> page;
};

// Adds the frames of a property list of the package; a page is decoded when it is first drawn.
// Throws std::runtime_error naming the file that is missing or damaged.
void loadAtlas(const std::string& file);

// Those of every atlas loaded so far.
const std::vector<std::shared_ptr<const Texture>>& atlasPages();

// Null when there is no such frame. A frame stays valid for the life of the process.
const Frame* findFrame(std::string_view name);

}  // namespace engine
