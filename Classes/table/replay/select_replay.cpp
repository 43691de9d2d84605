/*
 * Lists the non-empty logs of one protocol's folder and opens the chosen one in the replay viewer.
 * The constructor collects the paths once and shows their file names in the same order, so a row's
 * index also picks its path.
 */
#include "table/replay/select_replay.h"

#include <algorithm>

#include "base/catalogue.h"
#include "base/files.h"
#include "table/replay/replay_scene.h"

namespace fs = std::filesystem;

namespace {

std::string getFileName(const fs::path& path) {
    return path.has_parent_path() ? path.filename() : "";
}

}  // namespace

std::shared_ptr<SelectReplay> SelectReplay::createScene(Protocol protocol, TableMenus& menus) {
    return std::make_shared<SelectReplay>(protocol, menus);
}

SelectReplay::SelectReplay(Protocol protocol, TableMenus& menus) {
    std::vector<fs::path> files = getReplays(protocol);
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const fs::path& file : files) names.push_back(getFileName(file));
    // The paths move into the callback, so the names must have been built by now. The menus are
    // held by reference and must outlive the list.
    const auto open = [protocol, &menus, files = std::move(files)](std::size_t index) {
        engine::stage().replaceScene(ReplayScene::createScene(files[index], protocol, menus));
    };
    look::addTitle(*this, base::tr("Load Log"));
    look::addNotice(*this, 0.33f,
                    names.empty() ? "No game has been recorded yet" : "Choose a game to replay");
    look::addChoiceList(*this, 0.4f * engine::kVisibleSize.width, std::move(names), open);
    look::addTextButton(*this, "OK", [protocol, &menus] { menus.openGameMenu(protocol); });
}

std::vector<fs::path> SelectReplay::getReplays(Protocol protocol) {
    const fs::path folder = base::writableFolder() / (isNetwork(protocol) ? "network" : "local");
    // A folder that can't be made or read just has no logs.
    std::error_code error;
    // With an error code, failures do not throw: an iterator that can't be opened or advanced
    // equals the end, and the loop stops.
    fs::create_directory(folder, error);
    std::vector<fs::path> logs;
    for (fs::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (!entry->path().native().ends_with(".mjson") || !entry->is_regular_file(error)) continue;
        // On failure file_size() returns the largest value, not 0, so a log whose size can't be
        // read is kept.
        if (entry->file_size(error) == 0) {
            fs::remove(entry->path(), error);
        } else {
            logs.push_back(entry->path());
        }
    }
    // A directory is iterated in no specified order.
    std::ranges::sort(logs, {}, &fs::path::native);
    return logs;
}
