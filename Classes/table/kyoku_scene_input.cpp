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
    const auto follow = [this](const engine::Touch& touch) {
        touched_ = layer_->tehai(seat_.id()).indexAt(touch.location);
        return true;
    };
    setTouchListener({.began = follow, .moved = follow, .swallows = true});
    addTapRecognizer(*this, 2, [this](engine::Point point) { onDoubleTap(point); });
    addTapRecognizer(*this, 1, [this](engine::Point point) { onSingleTap(point); });
}

void KyokuScene::onSingleTap(engine::Point point) {
    if (hide_show_button_ && hide_show_button_->containsScreenPoint(point)) {
        show_hints_ = !show_hints_;
        hide_show_button_->setPressed(!show_hints_);
        hide_show_button_->setText(show_hints_ ? "HIDE" : "SHOW");
    }
    for (const auto& button : alternatives_) {
        if (button->containsScreenPoint(point)) return pressButton(button->getNakiType());
    }
}

void KyokuScene::pressButton(Alternatives button) {
    if (!seat_.offers(button)) return;
    const table::OwnSeat::Answer answer = seat_.press(button);
    // After Pass on the own turn the discard is still due, within the same time.
    if (seat_.phase() != Phase::Discard) stopTimer("KyokuScene::onSingleTap");
    if (seat_.phase() == Phase::Choosing) showNakiModalLayer();
    send(answer);
}

void KyokuScene::onDoubleTap(engine::Point point) {
    const std::optional<int> place = layer_->tehai(seat_.id()).indexAt(point);
    const table::OwnSeat::Answer answer = place ? seat_.discard(*place) : std::nullopt;
    if (!answer) return;
    stopTimer("KyokuScene::onDoubleTap");
    layer_->playClick(*answer);
    touched_.reset();
    send(answer);
}

void KyokuScene::showNakiModalLayer() {
    const auto seconds =
        isNetwork(protocol_) ? std::optional(timer_label_->restTime()) : std::nullopt;
    const auto setSelected = [this](int candidate) {
        send(seat_.choose(candidate));
        resumeInput();
    };
    pauseInput();
    addChild(std::make_shared<NakiModalLayer>(seat_.candidates(), seconds, advisor_action_.consumed,
                                              setSelected),
             look::kPanelZ);
}

void KyokuScene::showProbLayer() {
    if (seat_.phase() != Phase::Discard || !advisor_) return;
    pauseInput();
    addChild(std::make_shared<ProbLayer>(seat_.hand(), advisor_->getDahaiProb(),
                                         [this] { resumeInput(); }),
             look::kPanelZ);
}

void KyokuScene::startTimer() {
    if (!isNetwork(protocol_)) return;
    running_timer_ =
        seat_.phase() == Phase::Call ? "KyokuScene::timerPass" : "KyokuScene::timerDahai";
    base::trace("schedule {} into {} tree", running_timer_, *action_.type);
    timer_label_->start(static_cast<float>(timeout_), [this] { onTimeOut(); });
}

void KyokuScene::stopTimer(const char* where) {
    if (!running_timer_) return;
    base::trace("unschedule {} into {}", running_timer_, where);
    running_timer_ = nullptr;
    timer_label_->stop();
}

void KyokuScene::onTimeOut() {
    stopTimer(running_timer_);
    const size_t tilesBefore = seat_.hand().size();
    const table::OwnSeat::Answer answer = seat_.timeOut(std::exchange(touched_, std::nullopt));
    if (seat_.hand().size() != tilesBefore) layer_->playClick(*answer);
    send(answer);
}
