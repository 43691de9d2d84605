#include "table/hosted_game.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <random>

#include "game/game.h"
#include "table/table_text.h"

namespace support {
namespace {

using mahjong::Action;
using mahjong::Pai;
using table::kSeats;
using table::Tiles;

// The user's hand, and tiles that it could use, which come among the first draws of any seat.
struct Invitation {
    const char* hand;
    const char* early;
};

constexpr std::array<Invitation, 4> kInvitations = {{
    // Riichi and a win.
    {"2m 3m 4m 6m 7m 8m 3p 4p 5p 6s 7s 2s 2s", "8s 8s 8s 5s"},
    // An open kan, or a pon and then the added kan.
    {"S S S W W W N N N 1m 9m 5p 1s", "S W N"},
    // Chi.
    {"2m 3m 7m 8m 2p 3p 7p 8p 2s 3s 7s 8s N", "1m 9m 1p 9p 1s 9s"},
    // A choice of closed kans, one with a red five.
    {"1p 1p 1p 1p 5m 5m 5m 5mr 9m 9p 1s W N", ""},
}};

mahjong::Wall invitingWall(const Invitation& invitation, int seat, bool aka, std::mt19937& random) {
    constexpr int kEarlyDraws = 20;
    const Tiles hand = Pai::strToPais(invitation.hand);
    const Tiles early = Pai::strToPais(invitation.early);
    mahjong::Wall wall = mahjong::shuffled_wall(aka, random);
    for (const Tiles& tiles : {hand, early}) {
        for (const Pai& pai : tiles) wall.erase(std::ranges::find(wall, pai));
    }
    // The wall is used from its end, so the draws are its first tiles, backwards.
    const auto firstDraws = wall.insert(wall.begin() + table::kLiveWallTiles - early.size(),
                                        early.begin(), early.end()) +
                            early.size();
    std::shuffle(firstDraws - kEarlyDraws, firstDraws, random);
    wall.insert(wall.end() - mahjong::DEAD_WALL_SIZE - seat * mahjong::HAND_SIZE, hand.begin(),
                hand.end());
    return wall;
}

// Hands every call on to the real client, and reports the messages that pass.
class SpyClient : public net::NClient {
public:
    using Listener = std::function<void(const Action&)>;

    SpyClient(std::unique_ptr<net::NClient> real, Listener taken)
        : real_(std::move(real)), taken_(std::move(taken)) {}

    void onConnectionLost(LostHandler handler) override { real_->onConnectionLost(handler); }
    void connect(const std::string& where) override { real_->connect(where); }
    void stop() override { real_->stop(); }
    void sendResponse(std::string text) override { real_->sendResponse(text); }
    int queueSize() const override { return real_->queueSize(); }
    void dequeue(Action& out) override {
        real_->dequeue(out);
        taken_(out);
    }

private:
    std::unique_ptr<net::NClient> real_;
    Listener taken_;
};

}  // namespace

// The referee's table after each event, from the game thread.
struct HostedGame::Referee {
    std::mutex mutex;
    std::deque<std::string> tables;
};

// A child of the table, so that its turn comes in the same frame, just after the table has drawn.
class HostedGame::Watcher : public engine::Node {
public:
    explicit Watcher(HostedGame& game) : game_(game) { startUpdates(); }

    std::optional<Action> taken;

private:
    void update(float) override {
        if (const auto event = std::exchange(taken, std::nullopt)) game_.compareAfter(*event);
    }

    HostedGame& game_;
};

HostedGame::HostedGame(ScreenDriver& screen, Protocol protocol, unsigned seed)
    : screen_(screen), referee_(std::make_shared<Referee>()) {
    const auto adjust = [this, seed](mahjong::ServerSettings& server) { arrange(server, seed); };
    const auto table = KyokuScene::createScene(Mode::Host, protocol, menus, {0, adjust});
    table_ = table;
    if (auto client = table->getClient()) {
        const auto watcher = table->add<Watcher>(*this);
        table->setClient(std::make_unique<SpyClient>(
            std::move(client), [watcher](const Action& event) { watcher->taken = event; }));
    }
    screen.show(table);
    if (isNetwork(protocol)) {
        constexpr int kSiskin = 0;
        if (!screen.stepUntil([&] { return table->fillEmptySeats(kSiskin); })) {
            mismatch_ = "the host never took its seat";
        }
    }
}

HostedGame::~HostedGame() {
    screen_.show(std::make_shared<engine::Scene>());
}

void HostedGame::arrange(mahjong::ServerSettings& settings, unsigned seed) {
    const int userSeat = static_cast<int>(seed % kSeats);
    settings.dealing.arrange_seats = [userSeat](mahjong::Players& players) {
        std::ranges::sort(players, {}, &mahjong::Player::name);
        std::swap(players[0], players[userSeat]);
    };
    settings.dealing.next_wall = [userSeat, next = seed,
                                  random = std::mt19937(seed)](bool aka) mutable {
        return invitingWall(kInvitations[next++ % kInvitations.size()], userSeat, aka, random);
    };
    settings.observer = [userSeat, referee = referee_](const mahjong::Game& game, const Action&) {
        const std::lock_guard lock(referee->mutex);
        referee->tables.push_back(describe(game, userSeat));
    };
}

void HostedGame::compareAfter(const Action& event) {
    if (event.is("hello")) return;
    const auto scene = table();
    const table::TableState& state = scene->state();
    taken_.insert(*event.type);
    if (event.actor == scene->ownSeat().id()) taken_.insert("own " + *event.type);

    const std::lock_guard lock(referee_->mutex);
    const std::string expected = std::move(referee_->tables.at(0));
    referee_->tables.pop_front();
    // The table is cleared before the referee's is, and shows the user's discard before the dora
    // that an open kan turns with it.
    const bool ahead = event.is("dora") && state.dahai_actor == scene->ownSeat().id();
    if (state.doras.empty() || ahead || !mismatch_.empty()) return;
    if (const std::string shown = describe(scene->view(), state); shown != expected) {
        mismatch_ = event.to_json() + "\nshown:\n" + shown + "referee:\n" + expected;
    }
}

}  // namespace support
