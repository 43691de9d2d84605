/*
 * Decides from the kind of a database failure, and from what the user was already shown, whether
 * it opens a message box.
 */
#include "app/database_alarm.h"

#include <fmt/core.h>

#include "base/catalogue.h"
#include "engine/stage.h"

using Failed = SQLiteManager::Failed;

void DatabaseAlarm::operator()(Failed what, const std::string& reason) {
    if (!isNews(what)) return;
    const std::string loss =
        base::tr(what == Failed::Game ? "The result of this game could not be saved:"
                                      : "Settings and results can't be saved or read:");
    // Whatever kind of failure was shown, failed reads stay quiet from here on.
    told_ = true;
    box_ = engine::stage().showMessageBox(
        fmt::format("{}\n{}\n({})", loss, SQLiteManager::file().string(), reason),
        "Database error");
}

// Every screen reads, and one action of the user's may be many changes.
bool DatabaseAlarm::isNews(Failed what) const {
    if (what == Failed::Reading) return !told_;
    // A lost game is news even while a box is open; other failures wait until the last box is
    // gone.
    return what == Failed::Game || box_.expired();
}
