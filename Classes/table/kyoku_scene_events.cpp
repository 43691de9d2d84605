// The action loop: one message of the server a frame, and its answer.
#include <optional>
#include <string_view>
#include <utility>

#include "SUO/uds_me_suo.h"
#include "base/current_error.h"
#include "base/trace.h"
#include "net/one_line.h"
#include "table/kyoku_scene.h"

using mahjong::Action;
using table::expect;
using table::required;

namespace {

// The log line of an event that is answered with "none" at once.
void traceBeforeNone(const Action& event, int ownSeat) {
    if (event.is("dora")) {
        base::trace("KyokuScene::onDora before none");
    } else if (event.is("reach_accepted")) {
        base::trace("KyokuScene::queueProcessing reach_accepted tree before none");
    } else if (event.is("tsumo") || event.is("dahai")) {
        base::trace("KyokuScene::queueProcessing {} tree action.actor_ {} id before none",
                    *event.type, event.actor == ownSeat ? "==" : "!=");
    }
}

}  // namespace

void KyokuScene::queueProcessing() {
    if (!client_ || announcing_ || leaving_ || client_->queueSize() <= 0) return;
    try {
        client_->dequeue(action_);
        if (required(action_.type, "type") == "hello") {
            onHello();
        } else if (action_.is("error")) {
            onError();
        } else if (table::isGameEvent(action_)) {
            onGameEvent();
        }
    } catch (...) {
        const std::string error = base::current_error();
        base::trace("KyokuScene::queueProcessing: {}", base::escaped(error));
        base::warn("The game has been aborted over a message that can't be read: {}",
                   net::one_line(error));
        abandon("The game has been aborted", "Parse error");
    }
}

void KyokuScene::onHello() {
    expect(!greeted_, "a second greeting");
    if (mode_ == Mode::Join) {
        const std::vector<int>& settings = required(action_.settings, "settings");
        expect(settings.size() == 3 && settings[2] > 0, "the host's settings are unusable");
        timeout_ = settings[2];
        showPanel(menus_.createServerSettingsPanel(settings));
    }
    greeted_ = true;
    send(Action::Builder().type("join").name(user_name_).room(net::kDefaultRoom).build());
}

// A server refuses a join this way, so it belongs between the greeting and the game.
void KyokuScene::onError() {
    const std::string& message = required(action_.message, "message");
    expect(greeted_ && state().stage == table::Stage::BeforeGame, "an error out of order");
    const auto box = engine::stage().showMessageBox("error", message);
    if (mode_ == Mode::Host) return;
    leaving_ = true;
    const auto panel = panel_.lock();
    if (!panel) return;
    // A host says only in words why it refused the join; its words are untranslated keys.
    if (const auto why = net::name_refusal(message)) {
        panel->closeSceneForAnotherName(*why, box);
    } else {
        panel->closeScene();
    }
}

void KyokuScene::onGameEvent() {
    expect(greeted_, "an event before the greeting");
    const table::Tiles handBefore = seat_.hand();
    const table::OwnSeat::Answer answer = seat_.onEvent(action_);
    if (advisor_) advisor_action_ = advisor_->readAction(action_);

    const bool handChanged = seat_.hand() != handBefore;
    if (handChanged && !action_.is("tsumo")) touched_.reset();
    // The user's own discard has sounded already, unless the table made it in riichi.
    if (handChanged || action_.actor != seat_.id()) layer_->playClick(action_);
    if (action_.is("start_game")) closePanel();
    if (action_.is("start_kyoku") && hasBannerAd()) banner_.adShow();
    if (action_.is("end_game")) {
        if (advisor_) advisor_->stop();
        openFinalRanking();
    }
    if (seat_.phase() != table::Phase::Waiting) startTimer();
    announce(answer);
}

// The referee waits for every seat, so holding the answer back gives the banner its time.
void KyokuScene::announce(const table::OwnSeat::Answer& answer) {
    const bool announced = layer_->drawNaki(action_, seat_.id(), [this, answer] {
        if (!answer || leaving_) return;
        announcing_ = false;
        send(answer);
        if (action_.is("hora") || action_.is("ryukyoku")) {
            if (hasBannerAd()) banner_.adHide();
            openHandResult({state(), action_, seat_.id()});
        }
    });
    if (announced) {
        announcing_ = answer.has_value();
    } else {
        if (answer && answer->is("none")) traceBeforeNone(action_, seat_.id());
        send(answer);
    }
}

void KyokuScene::send(const table::OwnSeat::Answer& answer) {
    if (!answer || !client_) return;
    // The scores belong to one decision; the next may be one for which the advisor has none.
    if (advisor_) advisor_->clearDahaiProb();
    client_->sendResponse(answer->to_json());
}
