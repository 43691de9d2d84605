#include "net/game_recorder.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "base/files.h"
#include "base/trace.h"

namespace mahjong {
namespace {

std::string stamp_of(std::time_t time) {
    return fmt::format("{:%Y-%m-%d-%H%M%S}", fmt::localtime(time));
}

// Creates the file unless it is there. If it can't be created, opening it will say so.
bool claim(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno != EEXIST;
    close(descriptor);
    return true;
}

}  // namespace

GameRecorder::GameRecorder(Game& game, const ServerSettings& settings, GameVenue venue)
    : game_(game), settings_(settings), stamp_(stamp_of(std::time(nullptr))) {
    // The folder is made either way, for the list of replays.
    const auto folder = base::writableFolder() / (venue == GameVenue::Local ? "local" : "network");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const int training = settings.training_mode;
    if (settings.write_replays != 1 || (training != 0 && training != 1)) return;
    open(folder, training ? "_training.mjson" : ".mjson");
    game_.zlog = log_;
    game_.zon_responsesf([this](const Action& event, const auto&) { write(event); });
}

GameRecorder::~GameRecorder() {
    game_.zon_responsesf({});
    if (log_ && !log_->close()) give_up();
}

// A stamp that an earlier log bears, as when the clocks have gone back, gives way to the next.
void GameRecorder::open(const std::filesystem::path& folder, const std::string& suffix) {
    std::time_t time = std::time(nullptr);
    do {
        stamp_ = stamp_of(time++);
        file_ = folder / (stamp_ + suffix);
    } while (!claim(file_));

    try {
        log_ = std::make_shared<GameLogWriter>(file_);
    } catch (const std::runtime_error&) {
        give_up();
    }
}

// Each event goes to the file at once, so that the log of a killed program plays as far as it got.
void GameRecorder::write(const Action& event) {
    if (!log_) return;
    Game::zwrite_action(event, log_);
    if (!log_->flush()) give_up();
}

// zlib leaves the reason in errno.
void GameRecorder::give_up() {
    const std::string reason = std::generic_category().message(errno);
    log_.reset();
    base::trace("The game log {} could not be written: {}", stamp_, reason);
    if (settings_.on_log_failure) settings_.on_log_failure(file_, reason);
}

}  // namespace mahjong
