// The translation catalogue: every visible text is an English key, looked up in a gettext file.
// Engine thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace base {

class Catalogue {
public:
    enum class Error { None = 0, NotACatalogue = 1, Damaged = 2 };

    static Catalogue& getInstance();

    // Replaces the entries by those of a ".mo" file's bytes; after an error there are none.
    Error parse(std::string_view bytes);
    void clear() { texts_.clear(); }

    // The text for a key, or the key itself when the catalogue has none.
    std::string lookup(std::string_view key) const;

    using Texts = std::map<std::string, std::string, std::less<>>;
    const Texts& texts() const { return texts_; }

private:
    Texts texts_;
};

inline std::string tr(std::string_view key) {
    return Catalogue::getInstance().lookup(key);
}

}  // namespace base
