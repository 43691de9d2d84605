// Setting the table up, its frame, and leaving it.
#include "table/kyoku_scene.h"

#include "SUO/uds_me_suo.h"
#include "base/trace.h"
#include "db/sqlite_manager.h"
#include "net/computer_client.h"
#include "net/game_server.h"
#include "table/model/slider_steps.h"

namespace {

SQLiteManager& database() {
    return *SQLiteManager::getInstance();
}

// Local and network play are looked up separately. Training is forced off for a network game, so
// isTraining() is false there and neither the advisor's button nor the hint toggle is made.
Settings getSettings(Protocol protocol) {
    Settings settings = database().settings(isNetwork(protocol));
    if (isNetwork(protocol)) settings.training_mode = 0;
    return settings;
}

std::string getUserName(Protocol protocol) {
    return database().ownPlayer(isNetwork(protocol)).value_or(PlayerRow()).name;
}

}  // namespace

std::shared_ptr<KyokuScene> KyokuScene::createScene(Mode mode, Protocol protocol, TableMenus& menus,
                                                    TableOptions options) {
    return std::make_shared<KyokuScene>(mode, protocol, menus, std::move(options));
}

// Members are initialised in the order of the header, which matters here: settings_ feeds
// timeout_, seat_ and layer_, seat_ is built on model_, and the canvas and the count-down are
// children of layer_.
KyokuScene::KyokuScene(Mode mode, Protocol protocol, TableMenus& menus, TableOptions options)
    : mode_(mode),
      protocol_(protocol),
      menus_(menus),
      options_(std::move(options)),
      settings_(getSettings(protocol)),
      user_name_(getUserName(protocol)),
      timeout_(table::getTimeout(settings_.time_percent)),
      seat_(model_, {.naki_ari = settings_.naki_ari == 1, .auto_hora = settings_.auto_hora == 1}),
      layer_(add<TableView>(hasBannerAd(), database().soundVolume(), isTraining())),
      prob_draw_node_(layer_->add<engine::Canvas>()),
      timer_label_(layer_->add<CountDown>()) {
    if (isTraining()) {
        addProbButton();
        setHideShowButton();
    }
    setListener();
    orAbandon([this] { wire(); });
    startUpdates();
}

// The client goes first: a local server that has reached "end_game" waits for it to close, and
// then stores the game as it stops.
KyokuScene::~KyokuScene() {
    base::trace("call KyokuScene destructor");
    closePanel();
    stopServer();
}

// The message is taken first, so that this frame already draws its effect. drawOwnHand() must
// precede drawHints(), whose blue replaces the basic tint, and drawAlternatives() must precede
// drawTimer() and drawButton(), which read the buttons it has built.
void KyokuScene::update(float /*seconds*/) {
    queueProcessing();
    layer_->show(state(), seat_.id(), showsHints());
    drawOwnHand();
    drawHints();
    drawAlternatives();
    drawBlinking();
    drawTimer();
    drawButton();
}

void KyokuScene::addProbButton() {
    prob_button_ = look::addBackButton(*layer_, [this] { showProbLayer(); });
    prob_button_->setRotation(90);
}

void KyokuScene::setHideShowButton() {
    hide_show_button_ = layer_->add<ToggleSprite>("HIDE", layer_->layout().scale());
    hide_show_button_->setPosition(layer_->layout().besideCentre(-3.83f, -0.86f));
}

void KyokuScene::firebaseAdMobInit() {
    banner_.firebaseAdMobInit(database().nonpersonalized());
}

// panel_ is only a weak reference: the scene's list of children keeps the panel alive. The panel
// before it is closed first, while panel_ still points to it.
void KyokuScene::showPanel(std::shared_ptr<LobbyPanel> panel) {
    closePanel();
    panel_ = panel;
    addChild(std::move(panel), look::kPanelZ);
}

void KyokuScene::closePanel() {
    // The lock fails when no panel was shown or the last one has been destroyed, and then there is
    // nothing to close.
    if (const auto panel = panel_.lock()) panel->closeLayer();
}

// This may run while a result screen covers the table, so it can't wait for a frame of its own.
void KyokuScene::abandon(const std::string& text, const std::string& title) {
    // Only the first call gets through, so a parse error followed by a lost connection shows one
    // message. onError() sets the same flag, which also stops queueProcessing().
    if (std::exchange(leaving_, true)) return;
    engine::stage().showMessageBox(text, title);
    menus_.openGameMenu(protocol_);
}
