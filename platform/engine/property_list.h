// XML property lists, as the package uses them: dictionaries and arrays of texts and numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Property {
    std::string key;                // empty outside a dictionary
    std::string text;               // of a string or a number
    std::vector<Property> members;  // of a dictionary or an array, in the file's order

    // These throw std::runtime_error when there is no such member or number.
    const Property& operator[](std::string_view name) const;
    float number() const;
};

// The root dictionary of a package file. Throws std::runtime_error naming the file.
Property readPropertyList(const std::string& file);

}  // namespace engine
