/*
 * Writes game logs as gzip through an ordinary output stream and reads them back, compressed or
 * plain. Reading loads the whole file, looks at its first bytes to choose between inflating and
 * taking it as text, and limits the size both before and during inflation. A log that was cut off
 * still yields its text, marked incomplete; reading by lines refuses it.
 */
#include "game/game_log.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mahjong {
namespace {

struct CloseGzip {
    void operator()(gzFile file) const { gzclose(file); }
};
using GzipFile = std::unique_ptr<gzFile_s, CloseGzip>;

// The longest game is a hundredth of this; a few bytes of gzip can claim far more.
constexpr std::size_t MAX_LOG_BYTES = 64 << 20;

std::runtime_error cannot_open(const std::filesystem::path& path) {
    return std::runtime_error("cannot open " + path.string());
}

std::runtime_error damaged(const std::filesystem::path& path) {
    return std::runtime_error(path.string() + " is damaged");
}

std::string read_bytes(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw cannot_open(path);
    // Checked before the string is allocated, so an oversized file costs no memory.
    if (size > MAX_LOG_BYTES) throw damaged(path);
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) throw cannot_open(path);
    return bytes;
}

// By the signature of gzip, or one of zlib's.
bool is_compressed(std::string_view bytes) {
    constexpr std::array SIGNATURES = {"\x1f\x8b", "\x78\x01", "\x78\x5e", "\x78\x9c", "\x78\xda"};
    return std::ranges::any_of(SIGNATURES, [&](auto start) { return bytes.starts_with(start); });
}

GameLogText inflate_log(std::string& bytes, const std::filesystem::path& path) {
    // Added to the window bits, this makes zlib detect by itself whether the header is gzip or
    // zlib.
    constexpr int EITHER_HEADER = 32;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + EITHER_HEADER) != Z_OK) throw cannot_open(path);
    // Frees zlib's state on every way out, including the throw below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end_stream(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = bytes.size();

    std::string text;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // The limit is tested once per chunk, so the text can pass it by at most one chunk. Leaving
    // the loop that way with status still Z_OK counts as damage.
    while (status == Z_OK && text.size() <= MAX_LOG_BYTES) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        // A gzip file may be several, one after the other.
        if (status == Z_STREAM_END && stream.avail_in > 0) status = inflateReset(&stream);
    }
    // zlib reports this when it can make no progress: the input ran out before the stream's end,
    // as in a log whose writer never closed it. What was inflated so far is still returned.
    const bool cut_short = status == Z_BUF_ERROR;
    if (status != Z_STREAM_END && !cut_short) throw damaged(path);
    return {std::move(text), !cut_short};
}

}  // namespace

// zlib does the buffering.
class GameLogWriter::Buffer : public std::streambuf {
public:
    explicit Buffer(const std::filesystem::path& path) : file_(gzopen(path.c_str(), "wbe")) {
        if (!file_) throw cannot_open(path);
    }

    // gzclose writes out what zlib still holds, so a full disk may show only here. Releasing the
    // pointer first prevents a second close by the destructor; closing again returns true.
    bool close() { return !file_ || gzclose(file_.release()) == Z_OK; }

private:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        return file_ ? static_cast<std::streamsize>(gzfwrite(text, 1, size, file_.get())) : 0;
    }

    // No put area is ever set, so single characters arrive here and go to zlib one by one.
    int_type overflow(int_type character) override {
        if (character == traits_type::eof()) return traits_type::not_eof(character);
        const char byte = traits_type::to_char_type(character);
        return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
    }

    // Brings everything written so far to a point from which it can be inflated, even if the file
    // is never closed. Flushing often makes the compression worse.
    int sync() override { return file_ && gzflush(file_.get(), Z_SYNC_FLUSH) == Z_OK ? 0 : -1; }

    GzipFile file_;
};

// The base is built before buffer_ exists, so it starts with no buffer and with badbit set. The
// rdbuf call attaches the buffer and clears that state.
GameLogWriter::GameLogWriter(const std::filesystem::path& path)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(path)) {
    rdbuf(buffer_.get());
}

// Defined here because destroying buffer_ needs the complete Buffer type.
GameLogWriter::~GameLogWriter() = default;

// False also if an earlier write failed, since the stream keeps its error state. Destroying the
// writer without this call closes the file but reports no failure.
bool GameLogWriter::close() {
    if (!buffer_->close()) setstate(badbit);
    return good();
}

GameLogText read_game_log_text(const std::filesystem::path& path) {
    std::string bytes = read_bytes(path);
    if (is_compressed(bytes)) return inflate_log(bytes, path);
    // No text holds a zero byte, and every gzip header does: this one has lost its signature.
    if (bytes.find('\0') != std::string::npos) throw damaged(path);
    return {std::move(bytes)};
}

// Empty lines are kept, but a newline at the very end adds no extra one.
std::vector<std::string> read_game_log(const std::filesystem::path& path) {
    const GameLogText log = read_game_log_text(path);
    if (!log.complete) throw damaged(path);
    std::istringstream text(log.text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace mahjong
