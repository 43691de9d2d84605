/*
 * Runs the waiting panel of a hosted game. The constructor creates the list and the notice before
 * it starts updates, because each update writes to both. Every update takes the seated names from
 * the lobby and shows any trouble with the announcement. "Start" and "Back" both withdraw the
 * announcement, then either close the panel or stop the server.
 */
#include "menus/create_game_layer.h"

#include "base/catalogue.h"
#include "base/trace.h"
#include "menus/navigation.h"
#include "menus/parts.h"
#include "table/model/table_state.h"

CreateGameLayer::CreateGameLayer(TableLobby& lobby, const std::string& hostName, int aiKind,
                                 int bannerFlag)
    : lobby_(lobby), aiKind_(aiKind), showsBanner_(bannerFlag == 1) {
    base::trace("CreateGameLayer::init");
    look::addBackdrop(*this);
    look::addTitle(*this, base::tr("Waiting for players"));
    setTable();
    registerService(hostName);
    notice_ = look::addNotice(*this, 0.2f);
    look::addTextButton(*this, "Start", [this] { menuCloseCallback(); });
    look::addBackButton(*this, [this] { closeScene(); });
    startUpdates();
}

CreateGameLayer::~CreateGameLayer() {
    base::trace("Call CreateGameLayer Destructor");
}

void CreateGameLayer::setTable() {
    list_ = look::addList(*this, menus::tallRows(table::kSeats), menus::kTallRowHeight,
                          [this](std::size_t index, engine::Node& row) {
                              look::addRowBackground(row, look::rowColor(index));
                              menus::addRowName(row, names_[index]);
                          });
    look::addFrame(*this, list_->boundingBox());
}

void CreateGameLayer::registerService(const std::string& hostName) {
    announcement_.emplace(hostName);
}

void CreateGameLayer::update(float /*seconds*/) {
    setNames();
    // Unannounced, the game can still be played against the computer.
    const std::string trouble = announcement_ ? net::describe(announcement_->status()) : "";
    notice_->setText(base::tr(trouble.empty() ? "Computer players take the empty seats" : trouble));
}

void CreateGameLayer::setNames() {
    std::vector<std::string> seated = lobby_.seatedNames();
    // This runs on every update, so an unchanged list of names is not reloaded.
    if (seated == names_) return;
    // The row callback reads names_ by index, so the new names must be in place before the reload
    // asks for that many rows.
    names_ = std::move(seated);
    list_->reload(names_.size());
}

void CreateGameLayer::menuCloseCallback() {
    // If the seats cannot be filled, the panel stays open and the game stays announced.
    if (!lobby_.fillEmptySeats(aiKind_)) return;
    announcement_.reset();
    if (showsBanner_) lobby_.firebaseAdMobInit();
    closeLayer();
}

void CreateGameLayer::closeScene() {
    announcement_.reset();
    lobby_.stopServer();
    menus::openRoleMenu();
}
