#include "base/catalogue.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace base {
namespace {

// A ".mo" file: a header of 32-bit words in its writer's byte order, then a table of keys and one
// of texts, each entry a length and an offset. Reading past the end throws std::out_of_range.
class MoFile {
public:
    explicit MoFile(std::string_view bytes) : bytes_(bytes) {
        swapped_ = bytes.size() >= kHeaderSize && word(0) != kMagic;
    }

    bool recognised() const { return bytes_.size() >= kHeaderSize && word(0) == kMagic; }
    std::size_t size() const { return word(8); }
    std::string_view key(std::size_t index) const { return entry(word(12), index); }
    std::string_view text(std::size_t index) const { return entry(word(16), index); }

private:
    static constexpr std::uint32_t kMagic = 0x950412de;
    static constexpr std::size_t kHeaderSize = 20;

    std::string_view slice(std::size_t offset, std::size_t length) const {
        const std::string_view result = bytes_.substr(offset, length);
        if (result.size() != length) throw std::out_of_range("the catalogue is cut short");
        return result;
    }

    std::uint32_t word(std::size_t offset) const {
        std::uint32_t value = 0;
        std::memcpy(&value, slice(offset, sizeof value).data(), sizeof value);
        return swapped_ ? __builtin_bswap32(value) : value;
    }

    std::string_view entry(std::size_t table, std::size_t index) const {
        return slice(word(table + 8 * index + 4), word(table + 8 * index));
    }

    std::string_view bytes_;
    bool swapped_ = false;
};

}  // namespace

Catalogue& Catalogue::getInstance() {
    static Catalogue instance;
    return instance;
}

Catalogue::Error Catalogue::parse(std::string_view bytes) {
    clear();
    const MoFile file(bytes);
    if (!file.recognised()) return Error::NotACatalogue;
    try {
        for (std::size_t i = 0; i < file.size(); ++i) {
            // The empty key holds the file's own header, which is no translation.
            if (!file.key(i).empty()) texts_.emplace(file.key(i), file.text(i));
        }
    } catch (const std::out_of_range&) {
        clear();
        return Error::Damaged;
    }
    return Error::None;
}

std::string Catalogue::lookup(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string(key) : found->second;
}

}  // namespace base
