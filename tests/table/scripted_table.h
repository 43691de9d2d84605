// A table whose host is the test: it hands the scene one event at a time and reads the answers.
#pragma once

#include <deque>
#include <stdexcept>

#include "db/sqlite_manager.h"
#include "support/recording_menus.h"
#include "support/screen_driver.h"
#include "table/events.h"
#include "table/kyoku_scene.h"
#include "table/model/announcement.h"

namespace support {

class ScriptedClient : public net::NClient {
public:
    void onConnectionLost(LostHandler handler) override { lost = std::move(handler); }
    void connect(const std::string&) override {}
    void stop() override {}
    void sendResponse(std::string text) override { sent.push_back(std::move(text)); }
    int queueSize() const override { return static_cast<int>(waiting.size()); }
    void dequeue(mahjong::Action& out) override {
        out = waiting.front();
        waiting.pop_front();
    }

    LostHandler lost;
    std::deque<mahjong::Action> waiting;
    std::vector<std::string> sent;
};

// Stores the user and the same settings for both kinds of game.
inline void setUpDatabase(const Settings& settings, const std::string& userName = "Aiko") {
    SQLiteManager& database = *SQLiteManager::getInstance();
    database.setUp();
    database.updateSettingsData(settings);
    database.updateRSettingsData(settings);
    for (bool network : {false, true}) {
        database.insertPlayersData(userName, PlayerKind::Self, kInitialRating, 0, network);
    }
}

class ScriptedTable {
public:
    static constexpr int kTurnSeconds = 5;
    static constexpr const char* kHand = "1m 2m 3m 5m 5m 5mr 7p 8p 9p E E E S";

    // A training game is a local one, whose real server is left without its fourth player.
    explicit ScriptedTable(const Settings& settings = {.auto_hora = 0},
                           const std::string& userName = "Aiko", TableOptions options = {}) {
        setUpDatabase(settings, userName);
        const bool local = settings.training_mode == 1;
        const auto made = KyokuScene::createScene(local ? Mode::Host : Mode::Join,
                                                  local ? Protocol::UDS : Protocol::TCP, menus,
                                                  std::move(options));
        auto client = std::make_unique<ScriptedClient>();
        client_ = client.get();
        made->setClient(std::move(client));
        scene_ = screen.show(made);
    }

    static mahjong::Action hello() {
        return events::of("hello").settings({1, 1, kTurnSeconds}).build();
    }

    // Gives each event its frame, and its banner the time to end.
    void play(const std::vector<mahjong::Action>& events) {
        for (const mahjong::Action& event : events) {
            receive(event);
            if (!scene_.expired() && table::announcementOf(event)) screen.advance(1);
        }
    }

    // The same for a script in which the user discards whatever is drawn.
    void playDiscardingDraws(const std::vector<mahjong::Action>& events) {
        for (const mahjong::Action& event : events) {
            const table::OwnSeat& seat = scene().ownSeat();
            if (seat.phase() == table::Phase::Discard)
                screen.doubleTap(tile(seat.hand().size() - 1));
            play({event});
        }
    }

    // One frame only.
    void receive(const mahjong::Action& event) {
        if (isGone()) throw std::logic_error("the table has been left");
        client_->sent.clear();
        client_->waiting.push_back(event);
        screen.step();
    }

    void deal(const std::vector<std::string>& hands = {kHand}) {
        play({hello(), events::startGame(), events::startKyoku(hands)});
    }

    // What the table has sent since the last event.
    std::vector<mahjong::Action> answers() const {
        std::vector<mahjong::Action> result;
        for (const std::string& text : client_->sent) {
            result.push_back(mahjong::Action::from_json(text));
        }
        return result;
    }

    KyokuScene& scene() const { return *scene_.lock(); }
    bool isGone() const { return scene_.expired(); }
    ScriptedClient& client() const { return *client_; }
    Pai2D& tile(int place) const { return *scene().view().tehai(0).sprites().at(place); }

    RecordingMenus menus;
    ScreenDriver screen;

private:
    ScriptedClient* client_;
    std::weak_ptr<KyokuScene> scene_;
};

}  // namespace support
