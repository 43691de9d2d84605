// The user's taps, and the count-down that answers when they do not come.
#include "SUO/uds_me_suo.h"
#include "base/trace.h"
#include "table/kit/tap_gesture_recognizer.h"
#include "table/kyoku_scene.h"
#include "table/naki_modal_layer.h"
#include "table/prob_layer.h"

using table::Phase;

// The end of a touch is not followed: after a discard another tile lies under the finger.
void KyokuScene::setListener() {
    // As only the start and the movement are followed, touched_ outlasts the touch. It goes on to
    // decide the tint of the tile, the place of the count-down and the discard made when time runs
    // out.
    const auto follow = [this](const engine::Touch& touch) {
        touched_ = layer_->tehai(seat_.id()).indexAt(touch.location);
        return true;
    };
    setTouchListener({.began = follow, .moved = follow, .swallows = true});
    addGestureRecognizers(*this, std::bind_front(&KyokuScene::onSingleTap, this),
                          std::bind_front(&KyokuScene::onDoubleTap, this));
}

void KyokuScene::onSingleTap(engine::Point point) {
    if (hide_show_button_ && hide_show_button_->containsScreenPoint(point)) {
        show_hints_ = !show_hints_;
        hide_show_button_->setPressed(!show_hints_);
        // The word names what the next tap will do, so it reads SHOW while the hints are hidden.
        hide_show_button_->setText(show_hints_ ? "HIDE" : "SHOW");
    }
    for (const auto& button : alternatives_) {
        if (button->face().containsScreenPoint(point)) return pressButton(button->getNakiType());
    }
}

void KyokuScene::pressButton(Alternatives button) {
    // The sprites change only in update(), so a tap can still hit a button whose offer has ended
    // since the last frame.
    if (!seat_.offers(button)) return;
    const table::OwnSeat::Answer answer = seat_.press(button);
    const bool passed = button == Alternatives::Pass && answer;
    // Pass either declines with "none" or, after riichi, lets an answer of another type go out.
    // The second case stops the timer here under its own log text, and the general stopTimer()
    // below then finds nothing running.
    if (passed && answer->is("none")) {
        base::trace("KyokuScene::onSingleTap Alternatives::Pass before none");
    } else if (passed) {
        stopTimer("KyokuScene::onSingleTap tap Pass on Pass/Kan after Reach");
    }
    // After Pass on the own turn outside riichi the discard is still due, within the same time.
    if (seat_.phase() != Phase::Discard) stopTimer("KyokuScene::onSingleTap");
    if (seat_.phase() == Phase::Choosing) showNakiModalLayer();
    // An empty answer means that nothing is settled yet, as when tiles must still be chosen;
    // send() drops it.
    send(answer);
}

void KyokuScene::onDoubleTap(engine::Point point) {
    const std::optional<int> place = layer_->tehai(seat_.id()).indexAt(point);
    // A tap beside the tiles and a discard that the seat refuses both give no answer, and then the
    // timer and the touch are left as they are.
    const table::OwnSeat::Answer answer = place ? seat_.discard(*place) : std::nullopt;
    if (!answer) return;
    stopTimer("KyokuScene::onDoubleTap");
    layer_->playClick(*answer);
    // The places shift once a tile has left the hand, so the old index would point to another
    // tile.
    touched_.reset();
    send(answer);
}

void KyokuScene::showNakiModalLayer() {
    std::optional<float> seconds;
    // pressButton() has stopped the count-down by now, so restTime() has to keep the remaining
    // time after stop(). A local game passes no limit.
    if (isNetwork(protocol_)) seconds = timer_label_->restTime();
    const auto chosen = [this](int candidate) {
        // The answer goes out before the table takes input again, so no tap can come between the
        // choice and its sending.
        setSelected(candidate);
        hideNakiModalLayer();
    };
    showModal(std::make_shared<NakiModalLayer>(seat_.candidates(), seconds,
                                               advisor_action_.consumed, chosen));
}

// The chooser removes itself.
void KyokuScene::hideNakiModalLayer() {
    resumeInput();
}

void KyokuScene::setSelected(int candidate) {
    send(seat_.choose(candidate));
}

void KyokuScene::showProbLayer() {
    if (seat_.phase() != Phase::Discard || !advisor_) return;
    // Takes its scores from hintScores(), as the bars do, so that the panel and the table show the
    // same adjusted values.
    showModal(std::make_shared<ProbLayer>(seat_.hand(), hintScores(), [this] { hideProbLayer(); }));
}

// The panel removes itself.
void KyokuScene::hideProbLayer() {
    resumeInput();
}

// Each layer shown this way needs a callback that ends in resumeInput(), or the table stays deaf
// to taps.
void KyokuScene::showModal(std::shared_ptr<engine::Node> layer) {
    pauseInput();
    addChild(std::move(layer), look::kPanelZ);
}

void KyokuScene::startTimer() {
    if (!isNetwork(protocol_)) return;
    // True when the time is for calling another seat's discard, false when it is for the user's
    // own turn. The callback keeps this value from the start of the timer and does not look at the
    // phase again.
    const bool onDiscard = seat_.phase() == Phase::Call;
    running_timer_ = onDiscard ? "KyokuScene::timerPass" : "KyokuScene::timerDahai";
    const bool afterCall = action_.is("chi") || action_.is("pon");
    base::trace("schedule {} into {}", running_timer_,
                afterCall ? "KyokuScene::onNaki" : *action_.type + " tree");
    timer_label_->start(static_cast<float>(timeout_),
                        [this, onDiscard] { onDiscard ? timerPass() : timerDahai(); });
}

void KyokuScene::stopTimer(const char* where) {
    // Makes a second stop harmless, which pressButton() relies on.
    if (!running_timer_) return;
    base::trace("unschedule {} into {}", running_timer_, where);
    running_timer_ = nullptr;
    timer_label_->stop();
}

void KyokuScene::timerDahai() {
    // Read before timeOut(), which may change the seat, since the sound and the log text below
    // depend on the state in which the time ran out.
    const bool inRiichi = seat_.inRiichi();
    // The touched tile is handed over and forgotten in one step, so it can't carry over to the
    // next turn.
    const table::OwnSeat::Answer answer = seat_.timeOut(std::exchange(touched_, std::nullopt));
    // In riichi the tile moves, and clicks, only at the host's echo.
    if (answer && !inRiichi) layer_->playClick(*answer);
    send(answer);
    stopTimer(inRiichi ? "KyokuScene::timerDahai with reaches_[id_] != -1"
                       : "KyokuScene::timerDahai");
}

void KyokuScene::timerPass() {
    base::trace("call KyokuScene::timerPass before send none");
    // Passing involves no tile, so the touch is not handed over and stays as it is.
    send(seat_.timeOut(std::nullopt));
    stopTimer("KyokuScene::timerPass");
}
