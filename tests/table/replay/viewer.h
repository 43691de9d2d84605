// A replay viewer on a log of the test's making.
#pragma once

#include <fstream>

#include "game/game_log.h"
#include "table/replay/replay_scene.h"
#include "table/results/end_kyouku_scene.h"
#include "table/scripted_table.h"

namespace support {

using Lines = std::vector<std::string>;

inline Lines linesOf(const std::vector<mahjong::Action>& events) {
    Lines lines;
    for (const mahjong::Action& event : events) lines.push_back(event.to_json());
    return lines;
}

inline std::filesystem::path writeLog(const Lines& lines,
                                      const std::filesystem::path& path = "game.mjson") {
    mahjong::GameLogWriter log(path);
    for (const std::string& line : lines) log << line << '\n';
    return std::filesystem::absolute(path);
}

inline std::filesystem::path writeBytes(const std::string& bytes,
                                        const std::filesystem::path& path = "bytes.mjson") {
    std::ofstream(path, std::ios::binary) << bytes;
    return std::filesystem::absolute(path);
}

class Viewer {
public:
    explicit Viewer(const Settings& settings = {}) { setUpDatabase(settings); }

    // Starts anew, with no message box left of an earlier log.
    void open(const std::filesystem::path& log, Protocol protocol = Protocol::UDS) {
        screen.stage().clear();
        menus.opened.clear();
        scene_ = screen.show(ReplayScene::createScene(log, protocol, menus));
    }

    // Taps on the cloth, a frame each.
    void tap(int times = 1) {
        for (; times > 0; --times) screen.tap(engine::Point{300, 900});
    }

    // A screen takes taps from its first frame on.
    void closeResult() {
        screen.step();
        screen.tap("OK");
    }

    // Sees the banners out and closes the result screens. Returns how many there were of those.
    int settle() {
        int results = 0;
        while (!isGone()) {
            if (const auto result = screen.running<EndKyoukuScene>()) {
                closeResult();
                results += screen.stage().runningScene() != result;
            } else if (scene().busy()) {
                screen.step(1);
            } else {
                break;
            }
        }
        return results;
    }

    // Takes that many steps, unless the replay is abandoned first.
    void play(std::size_t steps) {
        for (; steps > 0 && !isGone(); --steps) {
            tap();
            settle();
        }
    }

    ReplayScene& scene() const { return *scene_.lock(); }
    const table::TableState& state() const { return scene().state(); }
    bool isGone() const { return scene_.expired(); }
    bool tookParseErrorExit() const {
        return isGone() && menus.opened.size() == 1 && screen.shows("Parse error") &&
               screen.shows("The game has been aborted");
    }

    RecordingMenus menus;
    ScreenDriver screen;

private:
    std::weak_ptr<ReplayScene> scene_;
};

}  // namespace support
