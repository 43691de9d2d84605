// Which chi, pon and kan a seat may make.
#include "core/tenpai_analysis.h"
#include "game/action_type.h"
#include "game/seat.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// Makes one call for each distinct choice of tiles. With a red five and two plain ones, a pon can
// use two plain tiles or one of each, which gives two calls.
void add_claims(std::vector<Action>& calls, const Seat& seat, const Action& discard,
                const char* type, const std::vector<Pai>& needed) {
    for (const std::vector<Pai>& consumed : Seat::get_pais_combinations(needed, seat.tehais)) {
        Action call = seat.create_action({});
        call.type = type;
        call.target = discard.actor.value();
        call.pai = discard.pai;
        call.consumed = consumed;
        // A chi or pon must leave something to discard.
        if (is_kan(type_of(call)) || !seat.possible_dahais_after_furo(call).empty()) {
            calls.push_back(std::move(call));
        }
    }
}

void add_chis(std::vector<Action>& calls, const Seat& seat, const Action& discard) {
    const Pai& pai = *discard.pai;
    const auto held = [&](int offset) {
        return std::ranges::find_if(seat.tehais, [&](const Pai& own) {
            // Compares suit and number, so a red five is found like a plain one. Beyond the end of
            // a suit nothing matches, and that run is skipped.
            return own.type == pai.type && own.number == pai.number + offset;
        });
    };
    // The discard as the lowest, the middle and the highest tile of the run.
    for (const auto& [first, second] : {std::pair{1, 2}, {-1, 1}, {-2, -1}}) {
        // For a discarded 4 the three rounds look for 5 and 6, then 3 and 5, then 2 and 3.
        const auto lower = held(first);
        const auto upper = held(second);
        if (lower != seat.tehais.end() && upper != seat.tehais.end()) {
            // The tiles found only name the kinds needed; add_claims tries red and plain copies of
            // each.
            add_claims(calls, seat, discard, "chi", {*lower, *upper});
        }
    }
}

std::vector<Action> calls_on_discard(const Seat& seat, const PublicState& table) {
    const Action& discard = table.current_action;
    const Pai& pai = discard.pai.value();
    const int copies = count_kind(seat.tehais, pai.id);
    std::vector<Action> calls;
    // Three copies offer both the kan and the pon, so this test does not exclude the next.
    if (copies >= 3 && table.can_kan())
        add_claims(calls, seat, discard, "daiminkan", {pai, pai, pai});
    if (copies >= 2) add_claims(calls, seat, discard, "pon", {pai, pai});
    // Only the seat right after the discarder may chi, and honors form no runs.
    if (PublicState::distance(seat.id, discard.actor) == 1 && !pai.is_honor())
        add_chis(calls, seat, discard);
    return calls;
}

// In riichi a closed kan must leave the waits as they were before the draw.
bool kan_keeps_waits(std::vector<Pai> hand, int kind) {
    // Has to be built before the erase below. It leaves out the last tile, which is the drawn one:
    // 14 tiles without melds give 13 here and 10 after the kan.
    const TenpaiAnalysis before({hand.begin(), hand.end() - 1});
    std::erase_if(hand, [&](const Pai& pai) { return pai.id == kind; });
    const TenpaiAnalysis after(std::move(hand));
    // The tenpai test is needed because two hands without any waits would also compare as equal.
    return after.tenpai() && after.waited_pais() == before.waited_pais();
}

void add_closed_kan(std::vector<Action>& calls, const Seat& seat, int kind) {
    if (count_kind(seat.tehais, kind) < 4) return;
    if (seat.reach() && !kan_keeps_waits(seat.tehais, kind)) return;
    std::vector<Pai> consumed = seat.tehais;
    // The tiles come out of the hand itself, so a red five among them is named as such.
    std::erase_if(consumed, [&](const Pai& pai) { return pai.id != kind; });
    calls.push_back(seat.create_action(Action::Builder().type("ankan").consumed(consumed).build()));
}

// Each seat has at most one pon of a kind, and the tile in hand is its fourth copy. The call lists
// the pon's tiles as consumed.
void add_added_kan(std::vector<Action>& calls, const Seat& seat, const Pai& pai) {
    for (const Furo& furo : seat.furos) {
        if (!is_pon_of(furo, pai)) continue;
        calls.push_back(seat.create_action(
            Action::Builder().type("kakan").pai(pai).consumed(furo.pais()).build()));
    }
}

std::vector<Action> kans_on_draw(const Seat& seat) {
    // unique only merges neighbours, so the tiles are sorted first. This is a copy: the seat's own
    // hand must keep its drawn tile last for kan_keeps_waits.
    std::vector<Pai> kinds = sorted(seat.tehais);
    // Comparing by id makes red and plain fives one kind, so no kan is offered twice.
    const auto repeats = std::ranges::unique(kinds, {}, &Pai::id);
    kinds.erase(repeats.begin(), repeats.end());

    std::vector<Action> calls;
    for (const Pai& pai : kinds) {
        add_closed_kan(calls, seat, pai.id);
        add_added_kan(calls, seat, pai);
    }
    return calls;
}

}  // namespace

std::vector<Action> Seat::possible_furo_actions(const PublicState& table) const {
    // Neither the last tile of the wall nor the discard after it can be used for a call.
    if (table.pipai <= 0) return {};
    const Action& event = table.current_action;
    // Riichi does not end the search here; add_closed_kan decides which kans it still allows.
    if (is_own_draw(event) && table.can_kan()) return kans_on_draw(*this);
    if (type_of(event) == ActionType::Dahai && event.actor != id && !reach()) {
        return calls_on_discard(*this, table);
    }
    return {};
}

// Picks a tile for the first target, then solves the rest with the remaining hand. Targets 5, 5
// and a hand of 5, 5 and a red 5 give two sets: both plain, or one plain and the red.
std::set<std::vector<Pai>> Seat::get_pais_combinations(const std::vector<Pai>& targets,
                                                       const std::vector<Pai>& hand) {
    // No targets means one way to pick nothing. An empty set here would leave the loops above it
    // with nothing to extend, and every result would be empty.
    if (targets.empty()) return {std::vector<Pai>{}};
    const std::vector<Pai> other_targets(targets.begin() + 1, targets.end());
    std::set<std::vector<Pai>> combinations;
    for (const Pai& pick : hand) {
        if (pick.id != targets.front().id) continue;
        for (std::vector<Pai> combination :
             get_pais_combinations(other_targets, without(hand, pick))) {
            combination.push_back(pick);
            // Sorting makes the same tiles picked in another order equal, and the set then keeps
            // one of them.
            combinations.insert(sorted(std::move(combination)));
        }
    }
    return combinations;
}

}  // namespace mahjong
