// Game logs on disk: gzip files with one JSON message a line.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mahjong {

// A stream for Game::zlog. The file is a complete gzip file once the stream is closed or destroyed.
// What has been flushed can be read even if that never happens.
class GameLogWriter : public std::ostream {
public:
    // Replaces an existing file. Throws std::runtime_error if it cannot be opened.
    explicit GameLogWriter(const std::filesystem::path& path);
    ~GameLogWriter() override;

    // False if anything written did not reach the file, as on a full disk.
    [[nodiscard]] bool close();

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

struct GameLogText {
    std::string text;
    bool complete = true;  // False when the file ends early, as after quitting in mid-game.
};

// Unpacks a log; a text file is taken as it is. Throws std::runtime_error if it cannot be opened or
// is damaged.
GameLogText read_game_log_text(const std::filesystem::path& path);

// The lines of a log. Throws std::runtime_error if it cannot be opened, or is cut off or damaged.
std::vector<std::string> read_game_log(const std::filesystem::path& path);

}  // namespace mahjong
