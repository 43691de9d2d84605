/*
 * Loads an XML property list into a tree of Property values by walking the elements recursively
 * from the root dictionary. A broken file fails on loading, but a missing member or a malformed
 * number only when it is asked for.
 */
#include "engine/property_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

#include "base/files.h"

namespace engine {
namespace {

Property readValue(const pugi::xml_node& element, std::string key) {
    Property value{std::move(key), element.child_value(), {}};
    std::string memberKey;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            memberKey = child.child_value();
        } else {
            // Takes the name from the key element before it and empties memberKey, so a name
            // serves one value only. In an array no key precedes the values, and their keys stay
            // empty.
            value.members.push_back(readValue(child, std::exchange(memberKey, {})));
        }
    }
    return value;
}

}  // namespace

const Property& Property::operator[](std::string_view name) const {
    // Searches in file order, so the first of two equal keys wins.
    const auto found = std::ranges::find(members, name, &Property::key);
    if (found == members.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", name));
    return *found;
}

float Property::number() const {
    float value = 0;
    // Only the start has to be a number: "12px" gives 12, while a leading space or plus sign is
    // refused.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        throw std::runtime_error(fmt::format("\"{}\" is no number", key));
    }
    return value;
}

Property readPropertyList(const std::string& file) {
    const std::string bytes = base::readFile(file);
    pugi::xml_document document;
    const bool parsed = document.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!parsed || !root) throw std::runtime_error(fmt::format("\"{}\" is no property list", file));
    return readValue(root, {});
}

}  // namespace engine
