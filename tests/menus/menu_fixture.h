// A stage and a fresh database, and the ways in which the tests of the menus read and work lists.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "db/sqlite_manager.h"
#include "engine/list_view.h"
#include "support/screen_driver.h"
#include "table/table_menus.h"

namespace support {

using Texts = std::vector<std::string>;

class MenuTest : public testing::Test {
protected:
    MenuTest() { database.setUp(); }

    // These work on the list that lies on top.
    engine::ListView& list() const;
    engine::Node& scrollToRow(std::size_t index);
    // The texts of each row, from left to right and without the empty ones.
    std::vector<Texts> readList();
    // Scrolls to the row that begins with this text, and taps the text.
    void tapRow(const std::string& text);

    void tapBackButton();

    // How many pixels of two pictures of the screen differ outside `area` (in the screen's units,
    // as a node's screenBox), which is taken a pixel larger all round for the blending of its
    // edges.
    std::size_t pixelsChangedOutside(const engine::Bitmap& one, const engine::Bitmap& other,
                                     engine::Rect area);

    ScreenDriver driver;
    SQLiteManager& database = *SQLiteManager::getInstance();
};

// Stands in for the table behind a panel, and records what the panel asks of it.
struct RecordingLobby final : TableLobby {
    std::vector<std::string> seatedNames() const override { return seated; }
    bool fillEmptySeats(int aiKind) override {
        if (!seated.empty()) requests.push_back("fill " + std::to_string(aiKind));
        return !seated.empty();
    }
    void stopServer() override { requests.push_back("stop"); }
    void joinHost(const std::string& address) override { requests.push_back("join " + address); }
    void firebaseAdMobInit() override { requests.push_back("banner"); }

    std::vector<std::string> seated;
    std::vector<std::string> requests;
};

// A scene that shows nothing but the panel.
std::shared_ptr<engine::Scene> sceneWith(std::shared_ptr<engine::Node> panel);

}  // namespace support
