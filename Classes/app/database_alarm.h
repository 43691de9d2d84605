// Tells the user of the database's failures. A broken file fails every statement, so not each one
// gets a message box, but nothing is lost in silence.
#pragma once

#include <memory>
#include <string>

#include "db/sqlite_manager.h"
#include "engine/node.h"

class DatabaseAlarm {
public:
    void operator()(SQLiteManager::Failed what, const std::string& reason);

private:
    bool isNews(SQLiteManager::Failed what) const;

    bool told_ = false;
    std::weak_ptr<engine::Node> box_;
};
