// What only the live table shows: the tints of the own hand, hints, call buttons and count-down.
#include <algorithm>

#include "SUO/uds_me_suo.h"
#include "table/kyoku_scene.h"

using engine::Tint;
using table::Phase;

namespace {

constexpr int kButtonZ = 999;
constexpr engine::Color kBarBack{61, 105, 107, 128};
constexpr engine::Color kBarFill{255, 0, 0, 128};

}  // namespace

// A place indexes the sprites, selected() and dahaiMask() alike, so the view must already show the
// seat's current hand; update() calls show() before this.
void KyokuScene::drawOwnHand() {
    const auto& sprites = layer_->tehai(seat_.id()).sprites();
    for (int place = 0; place < std::ssize(sprites); ++place) {
        sprites[place]->setTint(tintOfOwnTile(place));
    }
}

// The tests stand in order of priority: a selected tile is yellow even if it may not be discarded.
// An empty touched_ differs from every place, so without a touch the remaining tiles get no tint.
Tint KyokuScene::tintOfOwnTile(int place) const {
    if (seat_.selected()[place]) return Tint::Yellow;
    if (!seat_.dahaiMask()[place]) return Tint::Grey;
    if (place != touched_) return Tint::None;
    return seat_.phase() == Phase::Waiting ? Tint::Red : Tint::Green;
}

void KyokuScene::drawHints() {
    // Cleared before the early returns, so that old bars vanish once hints are hidden or the
    // scores are gone.
    prob_draw_node_->clear();
    if (!advisor_ || !show_hints_) return;
    const std::vector<float> scores = hintScores();
    if (scores.empty()) return;
    const std::optional<int> best = seat_.bestKind(scores);
    const table::TableLayout& layout = layer_->layout();
    for (const auto& tile : layer_->tehai(seat_.id()).sprites()) {
        const engine::Rect box = layout.hintBox(tile->position().x);
        prob_draw_node_->addBox(box, kBarBack, table::kHintBorder, kBarBack);
        // Scores are indexed by tile kind, and at() throws if a kind has none. Without a fill only
        // the background of the bar is drawn.
        if (const auto fill = table::hintFill(box, scores.at(tile->id))) {
            prob_draw_node_->addBox(*fill, kBarFill, table::kHintBorder, kBarFill);
        }
        // The best is a kind, not a place: with two copies of it in the hand, both turn blue. An
        // empty best matches no tile.
        if (tile->id == best) tile->setTint(Tint::Blue);
    }
}

// The adjustment works on a local vector, so it starts afresh from the advisor's scores at each
// call and does not add up over the frames.
std::vector<float> KyokuScene::hintScores() const {
    std::vector<float> scores = advisor_->getDahaiProb();
    if (!scores.empty() && options_.adjustHints) options_.adjustHints(scores);
    return scores;
}

void KyokuScene::drawAlternatives() {
    const std::vector<Alternatives>& offered = seat_.alternatives();
    // Sprites are rebuilt only when the kinds or their order differ from the offer; otherwise the
    // same ones stay from frame to frame.
    if (!std::ranges::equal(alternatives_, offered, {}, &NakiSprite::getNakiType)) {
        removeNaki();
        // Pass, the last, is always in the same place at the bottom.
        int level = static_cast<int>(offered.size());
        // Three buttons get the levels 2, 1 and 0, and a single one gets 0.
        for (Alternatives kind : offered) addNaki(kind, --level);
    }
    // No advice also maps to Pass, so showsHints() has to be tested below, or Pass would turn blue
    // in games without an advisor.
    const Alternatives advised = table::airesponse2NakiType(advisor_action_, action_);
    for (const auto& button : alternatives_) {
        button->setTint(showsHints() && button->getNakiType() == advised ? Tint::Blue : Tint::None);
    }
}

void KyokuScene::removeNaki() {
    // The list is emptied at once, while the temporary holds the sprites until the loop has ended.
    for (const auto& button : std::exchange(alternatives_, {})) button->removeFromParent();
}

void KyokuScene::addNaki(Alternatives kind, int level) {
    const auto button =
        std::make_shared<NakiSprite>("border170_200.png", kind, table::kCallButtonScale);
    button->setPosition(layer_->layout().callButton(level));
    layer_->addChild(button, kButtonZ);
    alternatives_.push_back(button);
}

// The discard that the call buttons are about.
void KyokuScene::drawBlinking() {
    // The called tile is the newest in the discarder's row, so the Call phase requires dahai_actor
    // to be set and that row not to be empty.
    std::shared_ptr<Pai2D> callable;
    if (seat_.phase() == Phase::Call)
        callable = layer_->kawa(*state().dahai_actor).sprites().back();
    // Without this return the blink would start again at every frame and never get through its
    // cycle.
    if (callable == blinking_pai2d_) return;
    if (blinking_pai2d_) {
        blinking_pai2d_->stopAnimations();
        // The blink may have been stopped in its hidden half, so the tile is made visible again.
        blinking_pai2d_->setVisible(true);
    }
    blinking_pai2d_ = callable;
    if (callable) callable->run(engine::Animation().blink(3, 1).repeatForever());
}

// The count-down stands under what it will choose: Pass while a call is offered, or else the tile
// that it would discard.
void KyokuScene::drawTimer() {
    // back() needs at least one button; drawAlternatives() has made them earlier in this frame. If
    // neither branch applies, the label stays where it was.
    if (seat_.phase() == Phase::Call && seat_.offersCall()) {
        timer_label_->placeUnder(alternatives_.back()->face());
    } else if (const std::optional<int> place = seat_.timeOutPlace(touched_)) {
        timer_label_->placeUnder(*layer_->tehai(seat_.id()).sprites()[*place]);
    }
}

// While call buttons take its place, the advisor's arrow stands on top of their column.
void KyokuScene::drawButton() {
    if (!prob_button_) return;
    prob_button_->setVisible(seat_.phase() == Phase::Discard);
    const int buttons = static_cast<int>(alternatives_.size());
    // Two buttons fill the levels 0 and 1, so the arrow goes to level 2.
    prob_button_->setPosition(buttons > 0 ? layer_->layout().callButton(buttons)
                                          : layer_->layout().besideCentre(3.61f, -0.86f));
}
