// The user's side of the protocol: what an event asks, what may be chosen, and the answer that
// each choice makes. Every operation that returns an answer also ends the question, so none is
// ever answered twice.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "core/action.h"
#include "table/model/alternatives.h"
#include "table/model/table_model.h"

namespace table {

enum class Phase {
    Waiting,   // Nothing is asked.
    Discard,   // An own discard is expected, or a button of the own turn.
    Call,      // Call buttons wait on another seat's discard.
    Choosing,  // The call chooser is open.
};

// One flag for each place of the own hand.
using HandMask = std::bitset<kMaxHandTiles>;

struct SeatOptions {
    bool naki_ari = true;    // Offer chi, pon and the open kan.
    bool auto_hora = false;  // Declare every possible win without asking.
};

class OwnSeat {
public:
    using Answer = std::optional<mahjong::Action>;

    OwnSeat(TableModel& model, SeatOptions options) : model_(model), options_(options) {}

    // Applies a game event to the model and returns its answer, or nothing when the user must
    // decide (see `phase`) or none is due. Throws BadEvent before anything has changed.
    Answer onEvent(const mahjong::Action& event);

    // A call button. No answer when it only clears the buttons or opens the chooser.
    Answer press(Alternatives button);
    // Discards the tile at a place of the hand, if that is allowed now.
    Answer discard(int place);
    // Makes the call with one of the `candidates`.
    Answer choose(int candidate);
    // The turn time ran out: passes, or discards the tile at `timeOutPlace`.
    Answer timeOut(std::optional<int> touched);

    // The touched tile if it may be discarded, else the last one that may.
    std::optional<int> timeOutPlace(std::optional<int> touched) const;
    // Of the kinds that may be discarded, the one that scores highest; the lowest among equals.
    std::optional<int> bestKind(const std::vector<float>& scoresByKind) const;
    // While choosing: the tiles of each way to make the call.
    std::vector<Tiles> candidates() const;

    int id() const { return id_; }
    const Tiles& hand() const { return model_.state().seats[id_].tehai; }
    bool inRiichi() const { return model_.state().seats[id_].reach.has_value(); }
    Phase phase() const { return phase_; }
    // The buttons on offer, Pass last.
    const std::vector<Alternatives>& alternatives() const { return alternatives_; }
    bool offers(Alternatives button) const;
    // Chi, Pon or the open Kan: a call that would take the discard into a meld.
    bool offersCall() const;
    // The tiles that may be discarded; while choosing, those that could go into the call.
    const HandMask& dahaiMask() const { return dahai_mask_; }
    // The tiles chosen for a call that the host has not confirmed yet.
    const HandMask& selected() const { return selected_; }

private:
    void check(const mahjong::Action& event) const;
    Answer ask(const mahjong::Action& event);
    Answer askOnDraw();
    Answer askOnDiscard();
    void offer(std::initializer_list<Alternatives> buttons);
    void armDiscard(const Tiles& forbidden);
    void openChooser();
    Answer pass();
    mahjong::Action discardAt(int place);
    mahjong::Action finish(mahjong::Action answer);
    std::vector<mahjong::Action> offersOf(Alternatives button) const;

    TableModel& model_;
    SeatOptions options_;
    int id_ = 0;
    mahjong::Action action_;  // The event being answered.
    Phase phase_ = Phase::Waiting;
    std::vector<Alternatives> alternatives_;
    Alternatives alternative_ = Alternatives::Pass;  // The button pressed last.
    HandMask dahai_mask_;
    HandMask timer_dahai_mask_ = ~HandMask();  // The tiles that a time-out may discard.
    HandMask selected_;
};

}  // namespace table
