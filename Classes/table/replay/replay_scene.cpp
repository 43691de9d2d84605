#include "table/replay/replay_scene.h"

#include "base/catalogue.h"
#include "base/current_error.h"
#include "base/trace.h"
#include "db/sqlite_manager.h"
#include "engine/sprite.h"
#include "game/game_log.h"
#include "table/kit/tap_gesture_recognizer.h"
#include "table/results/end_game_score_layer.h"
#include "table/results/end_kyouku_scene.h"

using mahjong::Action;

namespace {

constexpr int kFirstViewPoint = 3;
constexpr engine::Size kNoticeSize{760, 300};
constexpr char kAutoStep[] = "autoStep";

SQLiteManager& database() {
    return *SQLiteManager::getInstance();
}

}  // namespace

std::shared_ptr<ReplayScene> ReplayScene::createScene(std::filesystem::path path, Protocol protocol,
                                                      TableMenus& menus) {
    return std::make_shared<ReplayScene>(std::move(path), protocol, menus);
}

ReplayScene::ReplayScene(std::filesystem::path path, Protocol protocol, TableMenus& menus)
    : protocol_(protocol),
      menus_(menus),
      hasBannerAd_(database().settings(isNetwork(protocol)).admob_type == 1),
      tableLayer_(add<TableView>(hasBannerAd_, database().soundVolume())),
      viewPointButton_(addButton("VIEW", -1.04f)),
      toggleButton_(addButton("AUTO", -0.33f)),
      hint_(look::addNotice(*this, 0.13f, "Click the table for each step, or press AUTO")) {
    addTapRecognizer(*this, 1, [this](engine::Point point) { step(point); });
    if (hasBannerAd_) banner_.firebaseAdMobInit(database().nonpersonalized());
    // Not here: the list, which is about to show this scene, would overrule a return to the menu.
    scheduleOnce("read_log", 0, [this, path = std::move(path)] { read_log(path); });
    tableLayer_->show(state(), viewPoint_, true);
    startUpdates();
}

void ReplayScene::update(float /*seconds*/) {
    orAbandon([this] {
        openNextResult();
        queueProcessing();
        if (isCutShort() && !endNotice_) showEndOfLog();
        tableLayer_->show(state(), viewPoint_, true);
    });
}

bool ReplayScene::isCutShort() const {
    return log_.eof() && queue_.empty() && !busy() && state().stage != table::Stage::GameOver;
}

// The log of a game that was quit or killed has no final ranking to leave by.
void ReplayScene::showEndOfLog() {
    endNotice_ = add<engine::ColorRect>(kNoticeSize, engine::kBlack);
    look::addFrame(*endNotice_, {{}, kNoticeSize});
    endNotice_->setPosition(size().center());
    endNotice_->setLocalZ(look::kPanelZ);
    look::addLabel(*endNotice_, base::tr("The log ends here"), 56, kNoticeSize.at(0.5f, 0.75f));
    look::addTextButton(
        *endNotice_, "OK", [this] { menus_.openGameMenu(protocol_); }, kNoticeSize.at(0.5f, 0.3f));
}

std::shared_ptr<ToggleSprite> ReplayScene::addButton(std::string_view key, float up) {
    const table::TableLayout& layout = tableLayer_->layout();
    auto button = tableLayer_->add<ToggleSprite>(key, layout.scale());
    button->setAnchor({0.5f, 1});
    // Below the right seat's discards, which may run to a fourth row, and above the own hand.
    button->setPosition(layout.besideCentre(3.83f, up));
    button->setLocalZ(-1);
    return button;
}

void ReplayScene::step(engine::Point tapped) {
    if (viewPointButton_->containsScreenPoint(tapped) && !busy()) {
        viewPoint_ = (viewPoint_ + 1) % table::kSeats;
    } else if (toggleButton_->containsScreenPoint(tapped)) {
        setAuto(autoOff_);
    } else if (autoOff_) {
        autoStep();
    }
}

void ReplayScene::setAuto(bool on) {
    autoOff_ = !on;
    toggleButton_->setPressed(on);
    if (on) {
        schedule(kAutoStep, 1, [this](float) { autoStep(); });
    } else {
        unschedule(kAutoStep);
    }
}

void ReplayScene::autoStep() {
    if (!busy()) orAbandon([this] { readLine("step"); });
}

// All at once, since only the checksum at its end tells whether the first line can be believed.
void ReplayScene::read_log(const std::filesystem::path& path) {
    orAbandon([&] { log_.str(mahjong::read_game_log_text(path).text); });
}

// A line that is no JSON, and every line after the last, gives an action without fields.
void ReplayScene::readLine(const char* reader) {
    std::string line;
    std::getline(log_, line);
    queue_.push_back(Action::client_from_json(line));
    if (base::tracing()) {
        base::trace("{} method: insert action {} in queue", reader, queue_.back().to_json());
    }
}

void ReplayScene::queueProcessing() {
    if (queue_.empty()) return;
    const Action action = std::move(queue_.front());
    queue_.pop_front();
    if (base::tracing()) {
        base::trace("queueProcessing method: get action {} from queue", action.to_json());
    }
    if (model_.apply(action)) onEvent(action);
}

void ReplayScene::onEvent(const Action& event) {
    tableLayer_->playClick(event);
    if (event.is("start_game")) {
        viewPoint_ = kFirstViewPoint;
    } else if (event.is("start_kyoku")) {
        hint_->setVisible(false);
        banner_.adShow();
    } else if (event.is("hora") || event.is("ryukyoku")) {
        onHandOver(event);
    } else if (event.is("end_kyoku")) {
        base::trace("END_KYOKU");
    } else if (event.is("end_game")) {
        setAuto(false);
        banner_.adHide();
        addChild(EndGameScoreLayer::create(state(), {protocol_, From::Replay}, menus_),
                 look::kPanelZ);
    } else if (tableLayer_->drawNaki(event, viewPoint_, [this] { --banners_; })) {
        ++banners_;
    }
}

// The next line, a second winner or the end of the hand, follows by itself.
void ReplayScene::onHandOver(const Action& event) {
    readLine("queueProcessing");
    table::HandResult result(state(), event, viewPoint_);
    // Hands count from 2 here, so a replay's advertisements follow its even hands.
    ++result.kyoku_number;
    ++banners_;
    tableLayer_->drawNaki(event, viewPoint_, [this, result] {
        --banners_;
        if (result.event.is("hora")) base::trace("Call inside cb Lambda");
        results_.push_back(result);
    });
}

// One in a frame, or the second winner's screen could come to lie over the first's.
void ReplayScene::openNextResult() {
    if (results_.empty()) return;
    banner_.adHide();
    engine::stage().pushScene(
        EndKyoukuScene::createScene(std::move(results_.front()), {protocol_, From::Replay}));
    results_.pop_front();
}

void ReplayScene::orAbandon(const std::function<void()>& work) {
    if (abandoned_) return;
    try {
        work();
    } catch (...) {
        abandon(base::current_error());
    }
}

void ReplayScene::abandon(std::string_view why) {
    base::trace("ReplayScene: {}", why);
    abandoned_ = true;
    engine::stage().showMessageBox("The game has been aborted", "Parse error");
    menus_.openGameMenu(protocol_);
}
