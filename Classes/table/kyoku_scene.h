// The table: the one scene on which a whole game is played, from "hello" to the final ranking.
// It joins up parts that work without it: the model of the table, the user's seat, the view, and
// the server and clients of the game. Its bodies are split by subject over kyoku_scene_*.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/rows.h"
#include "engine/canvas.h"
#include "net/nclient.h"
#include "net/server_settings.h"
#include "table/banner_ad.h"
#include "table/count_down.h"
#include "table/kit/look.h"
#include "table/model/hand_result.h"
#include "table/model/own_seat.h"
#include "table/naki_sprite.h"
#include "table/table_menus.h"
#include "table/table_view.h"
#include "table/toggle_sprite.h"

namespace mahjong {
class ActiveGameServer;
class UDSMeSuo;
}  // namespace mahjong
namespace net {
class ComputerClient;
}

// What a test or a benchmark may arrange differently.
struct TableOptions {
    std::uint16_t port = net::kGamePort;  // To host on, 0 for any free one, or to join.
    std::function<void(mahjong::ServerSettings&)> adjustServer{};
    // Changes the advisor's discard scores, by tile kind, before the hints and the panel show them.
    std::function<void(std::vector<float>&)> adjustHints{};
};

class KyokuScene : public look::Screen, public TableLobby {
public:
    // When the game can't be set up, the scene's first frame says why and leaves for the menu.
    static std::shared_ptr<KyokuScene> createScene(Mode mode, Protocol protocol, TableMenus& menus,
                                                   TableOptions options = {});
    KyokuScene(Mode mode, Protocol protocol, TableMenus& menus, TableOptions options);
    ~KyokuScene() override;

    std::vector<std::string> seatedNames() const override;
    bool fillEmptySeats(int aiKind) override;
    void stopServer() override;
    void joinHost(const std::string& address) override;
    void firebaseAdMobInit() override;

    // Moves the game client out; the table takes no more events.
    std::unique_ptr<net::NClient> getClient() { return std::move(client_); }
    // Installs a game client, which the caller connects.
    void setClient(std::unique_ptr<net::NClient> client);

    const table::TableState& state() const { return model_.state(); }
    const table::OwnSeat& ownSeat() const { return seat_; }
    const TableView& view() const { return *layer_; }
    // The port that a hosted network game is served on.
    std::uint16_t port() const { return options_.port; }

private:
    // kyoku_scene.cpp
    void update(float seconds) override;
    void addProbButton();
    void setHideShowButton();
    void showPanel(std::shared_ptr<LobbyPanel> panel);
    void closePanel();
    void abandon(const std::string& text, const std::string& title);
    bool isTraining() const { return settings_.training_mode == 1; }
    bool hasBannerAd() const { return settings_.admob_type == 1; }

    // kyoku_scene_wiring.cpp
    void wire();
    void hostLocalGame();
    void hostNetworkGame();
    void connectClient(std::unique_ptr<net::NClient> client, const std::string& where);
    mahjong::ServerSettings serverSettings() const;
    void orAbandon(const std::function<void()>& step);

    // kyoku_scene_events.cpp
    void queueProcessing();
    void onHello();
    void onError();
    void onGameEvent();
    void announce(const table::OwnSeat::Answer& answer);
    void send(const table::OwnSeat::Answer& answer);

    // kyoku_scene_results.cpp
    void openHandResult(const table::HandResult& result);
    void openFinalRanking();

    // kyoku_scene_input.cpp
    void setListener();
    void onSingleTap(engine::Point point);
    void onDoubleTap(engine::Point point);
    void pressButton(Alternatives button);
    void showNakiModalLayer();
    void hideNakiModalLayer();
    void setSelected(int candidate);
    void showProbLayer();
    void hideProbLayer();
    void showModal(std::shared_ptr<engine::Node> layer);
    void startTimer();
    void stopTimer(const char* where);
    void timerDahai();
    void timerPass();

    // kyoku_scene_drawing.cpp
    void drawOwnHand();
    engine::Tint tintOfOwnTile(int place) const;
    void drawHints();
    void drawAlternatives();
    void removeNaki();
    void addNaki(Alternatives kind, int level);
    void drawBlinking();
    void drawTimer();
    void drawButton();
    bool showsHints() const { return isTraining() && show_hints_; }
    std::vector<float> hintScores() const;

    const Mode mode_;
    const Protocol protocol_;
    TableMenus& menus_;
    TableOptions options_;
    const Settings settings_;
    const std::string user_name_;
    int timeout_;  // The turn time of a network game in seconds; a joined host's replaces it.

    std::shared_ptr<mahjong::ActiveGameServer> server_;
    std::vector<std::unique_ptr<net::ComputerClient>> computer_seats_;
    std::unique_ptr<mahjong::UDSMeSuo> advisor_;  // In training mode only.
    std::unique_ptr<net::NClient> client_;

    table::TableModel model_;
    table::OwnSeat seat_;
    mahjong::Action action_;          // The message taken last.
    mahjong::Action advisor_action_;  // What the advisor would answer to it.
    bool greeted_ = false;
    bool announcing_ = false;  // The answer to `action_` waits for its banner.
    bool leaving_ = false;
    std::optional<int> touched_;  // The place in the own hand that was touched last.
    bool show_hints_ = true;
    const char* running_timer_ = nullptr;  // Its name, for the log.

    BannerAd banner_;
    std::shared_ptr<TableView> layer_;
    std::shared_ptr<engine::Canvas> prob_draw_node_;
    std::shared_ptr<CountDown> timer_label_;
    std::vector<std::shared_ptr<NakiSprite>> alternatives_;
    std::shared_ptr<Pai2D> blinking_pai2d_;
    std::shared_ptr<engine::Button> prob_button_;
    std::shared_ptr<ToggleSprite> hide_show_button_;
    std::weak_ptr<LobbyPanel> panel_;  // The hosting, join or server-settings panel.
};
