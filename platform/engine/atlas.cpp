/*
 * Turns property lists into one process-wide table of frames and page textures. loadAtlas opens
 * the pages of a list first, because each frame needs the pixel size of its page to work out its
 * region. Lookups then go through findFrame, and atlasPages gives the textures in loading order.
 */
#include "engine/atlas.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>

#include "base/files.h"
#include "engine/property_list.h"
#include "engine/texture.h"

namespace engine {
namespace {

struct Atlases {
    std::set<std::filesystem::path> files;
    std::vector<std::shared_ptr<const Texture>> pages;
    // The transparent comparison lets findFrame search with a string_view without building a
    // string. Map nodes don't move, so frame pointers survive later loads.
    std::map<std::string, Frame, std::less<>> frames;
};

Atlases& loaded() {
    static Atlases atlases;
    return atlases;
}

struct Page {
    Size pixels;
    std::shared_ptr<const Texture> texture;
};

Page openPage(const std::string& name) {
    const std::filesystem::path file = base::fullPath(name);
    // Only the size is read now; the lambda keeps its own copy of the path for loading the pixels
    // later.
    return {measurePng(file), std::make_shared<Texture>(
                                  Texture{[file] { return loadPng(file); }, /*mipmapped=*/true})};
}

Frame readFrame(const Property& entry, const std::vector<Page>& pages) {
    const float pageIndex = entry["page"].number();
    // Written as a negated range test so that NaN is refused as well, before the cast.
    if (!(pageIndex >= 0 && pageIndex < pages.size()))
        throw std::runtime_error("a page is missing");
    const auto& [pagePixels, texture] = pages[static_cast<std::size_t>(pageIndex)];
    const Size pixels{entry["width"].number(), entry["height"].number()};
    // With a scale of 2, 200 pixels become 100 design units; x = 512 on a page 2048 wide becomes
    // 0.25.
    return {entry.key,
            pixels * (1 / entry["scale"].number()),
            {{entry["x"].number() / pagePixels.width, entry["y"].number() / pagePixels.height},
             {pixels.width / pagePixels.width, pixels.height / pagePixels.height}},
            texture};
}

void addAtlas(const Property& atlas) {
    std::vector<Page> pages;
    for (const Property& name : atlas["pages"].members) pages.push_back(openPage(name.text));
    for (const Property& entry : atlas["frames"].members) {
        // emplace keeps the first frame of a name; a later duplicate is ignored.
        loaded().frames.emplace(entry.key, readFrame(entry, pages));
    }
    for (const Page& page : pages) loaded().pages.push_back(page.texture);
}

}  // namespace

void loadAtlas(const std::string& file) {
    const std::filesystem::path path = base::fullPath(file);
    if (loaded().files.contains(path)) return;
    const Property atlas = readPropertyList(file);
    try {
        addAtlas(atlas);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("\"{}\" can't be used: {}", file, error.what()));
    }
    // Recorded last, so a list that failed is read again on the next call.
    loaded().files.insert(path);
}

const std::vector<std::shared_ptr<const Texture>>& atlasPages() {
    return loaded().pages;
}

const Frame* findFrame(std::string_view name) {
    const auto found = loaded().frames.find(name);
    return found == loaded().frames.end() ? nullptr : &found->second;
}

}  // namespace engine
