#include "game/game_log.h"

#include <zlib.h>

#include <array>
#include <sstream>
#include <stdexcept>

namespace mahjong {
namespace {

struct CloseGzip {
    void operator()(gzFile file) const { gzclose(file); }
};
using GzipFile = std::unique_ptr<gzFile_s, CloseGzip>;

gzFile open_gzip(const std::filesystem::path& path, const char* mode) {
    gzFile file = gzopen(path.c_str(), mode);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return file;
}

}  // namespace

// zlib does the buffering.
class GameLogWriter::Buffer : public std::streambuf {
public:
    explicit Buffer(const std::filesystem::path& path) : file_(open_gzip(path, "wbe")) {}

    bool close() { return !file_ || gzclose(file_.release()) == Z_OK; }

private:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        return file_ ? static_cast<std::streamsize>(gzfwrite(text, 1, size, file_.get())) : 0;
    }

    int_type overflow(int_type character) override {
        if (character == traits_type::eof()) return traits_type::not_eof(character);
        const char byte = traits_type::to_char_type(character);
        return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
    }

    GzipFile file_;
};

GameLogWriter::GameLogWriter(const std::filesystem::path& path)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(path)) {
    rdbuf(buffer_.get());
}

GameLogWriter::~GameLogWriter() = default;

bool GameLogWriter::close() {
    if (!buffer_->close()) setstate(badbit);
    return good();
}

std::vector<std::string> read_game_log(const std::filesystem::path& path) {
    // The longest game is a hundredth of this; a few bytes of gzip can claim far more.
    constexpr std::streamoff MAX_BYTES = 64 << 20;
    const GzipFile file(open_gzip(path, "rbe"));
    std::stringstream text;
    std::array<char, 16384> chunk;
    int size = 0;
    while ((size = gzread(file.get(), chunk.data(), chunk.size())) > 0 &&
           text.tellp() < MAX_BYTES) {
        text.write(chunk.data(), size);
    }
    int error = Z_OK;
    gzerror(file.get(), &error);
    if (size != 0 || error != Z_OK) throw std::runtime_error(path.string() + " is damaged");

    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace mahjong
