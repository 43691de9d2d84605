/*
 * Shows the final ranking, a row with a medal for each place, and leads on when it is closed. The
 * constructor starts loading an advertisement, builds the rows and starts the updates, which poll
 * ClosingAd. OK and the timer share one callback that stops the parent, tells the client and
 * requests the close; ClosingAd later calls leave(), which opens the menu where that is this
 * layer's task.
 */
#include "table/results/end_game_score_layer.h"

#include <fmt/format.h>

#include "base/trace.h"
#include "engine/canvas.h"
#include "table/kit/ad_request.h"
#include "table/kit/name_label.h"
#include "table/model/final_ranking.h"

using engine::kVisibleSize;

namespace {

constexpr float kFontSize = 48;
constexpr float kFirstRowY = kVisibleSize.height * 0.92f;
constexpr float kRowPitch = kVisibleSize.height * 0.12f;
constexpr float kNameX = kVisibleSize.width / 2 - 400;
constexpr float kScoreX = kVisibleSize.width / 2 + 400;
constexpr engine::Size kRowSize{1200, 104};
// Gold, silver, bronze and lead.
constexpr std::array<engine::Color, table::kSeats> kMedals{
    {{232, 190, 72}, {198, 205, 212}, {186, 118, 68}, {84, 104, 106}}};

// The discs are painted over one another, so their order matters: the translucent black one shows
// only between the radii 25 and 29, as a dark ring in the metal.
void addMedal(engine::Node& panel, engine::Point centre, engine::Color metal) {
    const auto medal = panel.add<engine::Canvas>();
    medal->addDot(centre, 36, metal);
    medal->addDot(centre, 29, engine::kBlack.withAlpha(70));
    medal->addDot(centre, 25, metal);
}

void addRow(engine::Node& panel, int place, const table::Standing& standing) {
    // Places count from 0 at the top: place 0 lies at 0.92 of the screen's height, place 3 at 0.92
    // - 3 * 0.12 = 0.56.
    const float y = kFirstRowY - place * kRowPitch;
    look::addFrame(panel, {engine::Point{kVisibleSize.width / 2, y} - kRowSize.center(), kRowSize});
    addMedal(panel, {kNameX - 100, y}, kMedals[place]);
    // The score starts 800 units right of the name; less one font size, that leaves 800 - 48 = 752
    // for the name.
    const auto name = panel.add<NameLabel>(kFontSize, kScoreX - kNameX - kFontSize);
    name->setName(standing.name);
    name->setPosition({kNameX, y});
    name->setAnchor({0, 0.5f});
    name->setColor(look::kSettingsText);
    // The plus sign is written out too, so 12.34 reads +12.3.
    look::addLabel(panel, fmt::format("{:+.1f}", static_cast<double>(standing.end_score)),
                   kFontSize, {kScoreX, y}, {0, 0.5f}, look::kSettingsText);
}

}  // namespace

std::shared_ptr<EndGameScoreLayer> EndGameScoreLayer::create(const table::TableState& table,
                                                             const ResultContext& context,
                                                             TableMenus& menus,
                                                             look::Action closeClient) {
    return std::make_shared<EndGameScoreLayer>(table, context, menus, std::move(closeClient));
}

EndGameScoreLayer::EndGameScoreLayer(const table::TableState& table, const ResultContext& context,
                                     TableMenus& menus, look::Action closeClient)
    : context_(context),
      menus_(menus),
      close_client_(std::move(closeClient)),
      ad_(attemptLoadAdCounter_, [this] { leave(); }) {
    ad_.firebaseAdMobInit(ad_units::kGameEnd, 0);
    const auto ranking = table::finalRanking(table);
    for (int place = 0; place < table::kSeats; ++place) addRow(*this, place, ranking[place]);
    const auto close = [this] { menuCloseCallback(); };
    addTimer(*this, context, *look::addTextButton(*this, "OK", close), close);
    startUpdates();
}

void EndGameScoreLayer::update(float /*seconds*/) {
    ad_.firebaseInterstitialLoad();
}

void EndGameScoreLayer::menuCloseCallback() {
    if (context_.from == From::Replay) {
        base::trace("Call inside EndGameScoreLayer::menuCloseCallback in From::Replay branch");
    }
    // The layer needs a parent by now. Its own updates have to go on, since they poll ad_ and so
    // bring the requested close to its end.
    parent()->stopUpdates();
    // The client is told before the close is requested, so it does not have to wait for an
    // advertisement.
    close_client_();
    ad_.requestClose();
}

// Called by ad_ once, after a dismissal or when it goes on without an advertisement. For a live
// local game it opens no menu.
void EndGameScoreLayer::leave() {
    if (context_.from == From::Replay) {
        base::trace(
            "Call inside LoggingFullScreenContentListener2::OnAdDismissedFullScreenContent in "
            "From::Replay->Protocol::{} branch",
            isNetwork(context_.protocol) ? "TCP" : "UDS");
    }
    // A local game's table is left by its server, once that has stored the game.
    if (context_.from == From::Replay || isNetwork(context_.protocol)) {
        menus_.openGameMenu(context_.protocol);
    }
}
