/*
 * Runs the search for a game as a small state machine, polled from update. While browser_ is set,
 * the list follows the services found; a tap swaps it for lookup_, which resolves the chosen host;
 * success hands the address to the lobby, and failure starts browsing again. The two are never set
 * together, and both are empty once the table is connecting.
 */
#include "menus/join_to_game_layer.h"

#include <algorithm>

#include "base/catalogue.h"
#include "base/trace.h"
#include "engine/stage.h"
#include "menus/navigation.h"
#include "menus/parts.h"

namespace {

constexpr float kRowHeight = 100;
// Six whole rows are visible at a time.
constexpr engine::Size kListSize{static_cast<int>(0.4f * engine::kVisibleSize.width),
                                 6 * kRowHeight};

}  // namespace

JoinToGameLayer::JoinToGameLayer(TableLobby& lobby, int bannerFlag)
    : lobby_(lobby), showsBanner_(bannerFlag == 1) {
    base::trace("JoinToGameLayer::init");
    browseServices();
    look::addBackdrop(*this);
    look::addTitle(*this, base::tr("Games on this network"));
    list_ = look::addList(*this, kListSize, kRowHeight,
                          [this](std::size_t index, engine::Node& row) { buildRow(index, row); });
    look::onRowTapped(*list_, [this](std::size_t index) { choose(index); });
    look::addFrame(*this, list_->boundingBox());
    notice_ = look::addNotice(*this, 0.33f);
    look::addBackButton(*this, [this] { closeScene(); });
    // Comes last, as update uses the list and the notice.
    startUpdates();
}

JoinToGameLayer::~JoinToGameLayer() {
    base::trace("Call JoinToGameLayer Destructor");
}

// The lookup goes first: if it fails it starts a new browser, and the same call then replaces the
// "Connecting..." notice.
void JoinToGameLayer::update(float /*seconds*/) {
    if (lookup_) followLookup();
    if (browser_) followBrowser();
}

void JoinToGameLayer::buildRow(std::size_t index, engine::Node& row) const {
    const net::Service& game = games_[index];
    look::addRowBackground(row, look::rowColor(index));
    // The daemon's type comes over the network as the name does.
    menus::addName(row, game.name + "." + game.type, look::kScale * 32,
                   {menus::kRowMargin, kRowHeight / 2}, menus::kLeftMiddle,
                   kListSize.width - 2 * menus::kRowMargin);
}

void JoinToGameLayer::browseServices() {
    browser_.emplace();
}

// The set is sorted and games_ was copied from such a set, so comparing them in order is enough.
// The list is reloaded only on a change, and after games_ is replaced, because buildRow reads
// games_ by index.
void JoinToGameLayer::followBrowser() {
    const std::set<net::Service> found = browser_->services();
    if (!std::ranges::equal(found, games_)) {
        games_.assign(found.begin(), found.end());
        list_->reload(games_.size());
    }
    // A status with something to say takes precedence over the hints.
    std::string notice = net::describe(browser_->status());
    if (notice.empty()) {
        notice = games_.empty() ? "Searching for games..." : "Choose a game to join";
    }
    notice_->setText(base::tr(notice));
}

void JoinToGameLayer::choose(std::size_t index) {
    // Having no browser means a game is already chosen, so further taps do nothing.
    if (!browser_) return;
    browser_.reset();
    base::trace("Call JoinToGameLayer::mdnsResolve");
    // Nothing refills games_ once the browser is gone, so the index still fits.
    lookup_.emplace(games_[index]);
    notice_->setText(base::tr("Connecting..."));
}

void JoinToGameLayer::followLookup() {
    const net::DiscoveryStatus status = lookup_->status();
    if (status == net::DiscoveryStatus::Running) return;
    // Copied out before the reset destroys the lookup.
    const std::string address = lookup_->hostIpv4();
    lookup_.reset();

    if (status == net::DiscoveryStatus::Found) {
        if (showsBanner_) lobby_.firebaseAdMobInit();
        lobby_.joinHost(address);
    } else {
        engine::stage().showMessageBox(net::describe(status), "Join to Game");
        browseServices();
    }
}

// Resetting an empty optional does nothing, so this fits every state.
void JoinToGameLayer::stopDiscovery() {
    browser_.reset();
    lookup_.reset();
}

// Takes away only the panel and leaves the table in place, whereas closeScene leaves for the role
// menu.
void JoinToGameLayer::closeLayer() {
    base::trace("Call JoinToGameLayer::closeLayer");
    stopDiscovery();
    removeFromParent();
}

void JoinToGameLayer::closeScene() {
    base::trace("start JoinToGameLayer::closeScene");
    stopDiscovery();
    base::trace("JoinToGameLayer::closeScene: leaving the table with the panel");
    menus::openRoleMenu();
}
