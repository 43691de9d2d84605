// How a seat follows the events of a game.
#include "game/seat.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/constants.h"
#include "game/action_type.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// A discard has passed once the event after it is no win.
void note_passed_discard(Seat& seat, const PublicState& table, ActionType type) {
    // Whoever drives the table replaces previous_action only after an event is answered, so here
    // it is still the event before the current one.
    const std::optional<Action>& previous = table.previous_action;
    if (previous && previous->actor != seat.id && type != ActionType::Hora &&
        type_of(*previous) == ActionType::Dahai) {
        seat.extra_anpais.push_back(previous->pai.value());
    }
}

void start_game(Seat& seat, const Action& view) {
    // Everything goes back to its default, the score included, before the new number and name are
    // read.
    seat = Seat{};
    seat.id = view.id.value();
    seat.name = view.names.value().at(seat.id);
}

void start_kyoku(Seat& seat, const Action& event, HandVisibility visibility) {
    // Only name, number and score are carried over. Starting from a fresh seat resets every other
    // field, so a new per-hand field needs no line here.
    Seat dealt;
    dealt.name = seat.name;
    dealt.id = seat.id;
    dealt.score = seat.score;
    dealt.tehais = event.tehais.value().at(seat.id);
    // The tiles are overwritten, not dropped, so the size of a hidden hand stays right.
    if (visibility == HandVisibility::Hidden) std::ranges::fill(dealt.tehais, HIDDEN_PAI);
    seat = std::move(dealt);
}

Pai as_held(const Pai& pai, HandVisibility visibility) {
    return visibility == HandVisibility::Shown ? pai : HIDDEN_PAI;
}

// The hand loses the tile as this record holds it, "?" if hidden, while the river gets the real
// one, as a discard is open to all.
void discard(Seat& seat, const Pai& pai, HandVisibility visibility) {
    seat.delete_tehai(as_held(pai, visibility));
    seat.tehais = sorted(std::move(seat.tehais));
    seat.ho.push_back(pai);
    seat.sutehais.push_back(pai);
    // The declaring discard comes before ReachAccepted sets this flag, so it is the next own
    // discard that ends the chance.
    seat.ippatsu_chance = false;
    seat.rinshan = false;
    // Before riichi is accepted, each own discard starts the list afresh, the declaring discard
    // too. After that it only grows.
    if (!seat.reach()) seat.extra_anpais.clear();
}

void make_furo(Seat& seat, const Action& call, HandVisibility visibility) {
    const std::vector<Pai>& consumed = call.consumed.value();
    for (const Pai& pai : consumed) seat.delete_tehai(as_held(pai, visibility));
    if (type_of(call) == ActionType::Ankan) {
        // A closed kan takes no tile from another seat, so it has neither a claimed tile nor a
        // target.
        seat.furos.emplace_back(*call.type, consumed);
    } else {
        seat.furos.emplace_back(*call.type, call.pai.value(), call.target.value(), consumed);
    }
}

// The pon is changed where it stands, which keeps the melds in the order they were made. Just one
// tile leaves the hand.
void extend_pon(Seat& seat, const Pai& pai, HandVisibility visibility) {
    seat.delete_tehai(as_held(pai, visibility));
    for (Furo& furo : seat.furos) {
        if (!is_pon_of(furo, pai)) continue;
        furo.type = "kakan";
        furo.consumed.push_back(pai);
    }
}

void follow_own_action(Seat& seat, const PublicState& table, const Action& event,
                       HandVisibility visibility) {
    const ActionType type = type_of(event);
    if (type == ActionType::Tsumo) {
        seat.tehais.push_back(as_held(event.pai.value(), visibility));
    } else if (type == ActionType::Dahai) {
        discard(seat, event.pai.value(), visibility);
    } else if (type == ActionType::Kakan) {
        extend_pon(seat, event.pai.value(), visibility);
    } else if (is_call(type)) {
        make_furo(seat, event, visibility);
    } else if (type == ActionType::Reach) {
        // reach() stays false until ReachAccepted arrives, so the discard in between is still
        // treated as one made without riichi.
        seat.reach_state = ReachState::Declared;
        if (table.first_turn) seat.double_reach = true;
    } else if (type == ActionType::ReachAccepted) {
        seat.reach_state = ReachState::Accepted;
        // The declaring discard is then the last tile of the river: with seven tiles the index is
        // 6.
        seat.reach_ho_index = static_cast<int>(seat.ho.size()) - 1;
        seat.ippatsu_chance = true;
    }
    // Kept out of the chain above because added kans and other kans take different branches. The
    // next own discard clears it.
    if (is_kan(type)) seat.rinshan = true;
}

// Only the river loses the tile; sutehais keeps it, so it still counts among the seat's own
// discards. A mismatch means this record no longer agrees with the events.
void give_up_discard(Seat& seat, const Action& call) {
    if (seat.ho.empty() || call.pai != seat.ho.back()) throw std::logic_error("should not happen");
    seat.ho.pop_back();
}

}  // namespace

void Seat::update_state(const PublicState& table, const Action& event, HandVisibility visibility) {
    const ActionType type = type_of(event);
    // Comes first, while the seat still has its old number and lists; a new hand then throws the
    // result away with the rest.
    note_passed_discard(*this, table, type);
    if (type == ActionType::StartGame) start_game(*this, event);
    if (type == ActionType::StartKyoku) start_kyoku(*this, event, visibility);
    // A call by any seat ends the chance, this seat's own closed kan included.
    if (is_call(type)) ippatsu_chance = false;
    if (event.actor == id) follow_own_action(*this, table, event, visibility);
    if (event.target == id && takes_discard(type)) give_up_discard(*this, event);
    if (event.scores) score = event.scores->at(id);
}

// Removes one copy only. In a hidden hand just "?" can be found, so callers convert the tile with
// as_held first.
void Seat::delete_tehai(const Pai& pai) {
    const auto held = std::ranges::find(tehais, pai);
    if (held == tehais.end()) {
        throw std::runtime_error(fmt::format("trying to delete {0} which is not in tehais: {1}",
                                             pai.toString(), Pai::paisToStr(tehais)));
    }
    tehais.erase(held);
}

std::vector<Pai> Seat::anpais() const {
    std::vector<Pai> tiles = sutehais;
    tiles.insert(tiles.end(), extra_anpais.begin(), extra_anpais.end());
    return tiles;
}

Pai Seat::jikaze(const PublicState& table) const {
    // Counts seats from the dealer: seat 1 with dealer 3 gives (1 - 3 + 4) % 4 = 2, the third
    // wind.
    return Pais::FONPAIS().at(PublicState::distance(id, table.oya));
}

Action Seat::create_action(Action answer) const {
    if (!answer.actor) answer.actor = id;
    return answer;
}

Action Seat::discard_action(const Pai& pai, bool tsumogiri) const {
    Action discard;
    discard.type = "dahai";
    discard.actor = id;
    discard.pai = pai;
    discard.tsumogiri = tsumogiri;
    return discard;
}

bool Seat::is_own_draw(const Action& event) const {
    return event.actor == id && type_of(event) == ActionType::Tsumo;
}

bool Seat::is_offered_tile(const Action& event) const {
    const ActionType type = type_of(event);
    return event.actor != id && (type == ActionType::Dahai || type == ActionType::Kakan);
}

// Kans are left out because a replacement draw comes before the discard, and is_own_draw covers
// that.
bool Seat::owes_discard(const Action& event) const {
    if (event.actor != id) return false;
    const ActionType type = type_of(event);
    return type == ActionType::Chi || type == ActionType::Pon || type == ActionType::Reach;
}

}  // namespace mahjong
