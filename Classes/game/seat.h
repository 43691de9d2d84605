// One seat's tiles and score, and the rules that say what it may do. A plain value: the referee's
// seats and the neural player's mirror of them are both built on it, so they cannot disagree.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/furo.h"
#include "core/pai.h"
#include "game/public_state.h"

namespace mahjong {

enum class ReachState { None, Declared, Accepted };

// Whether the owner of a seat record knows its tiles; a mirror knows only its own.
enum class HandVisibility { Shown, Hidden };

class Seat {
public:
    std::string name;
    int id = NO_SEAT;
    int score = STARTING_SCORE;
    std::vector<Pai> tehais;  // sorted after each discard; a drawn tile is the last
    std::vector<Furo> furos;
    std::vector<Pai> ho;            // the river: discards that nobody called
    std::vector<Pai> sutehais;      // every discard
    std::vector<Pai> extra_anpais;  // others' discards passed since the own last one, or the riichi
    ReachState reach_state = ReachState::None;
    std::optional<int> reach_ho_index;
    bool double_reach = false;
    bool ippatsu_chance = false;
    bool rinshan = false;

    // Follows an event that `table` has already applied. A hidden hand is kept as "?" tiles.
    void update_state(const PublicState& table, const Action& event, HandVisibility visibility);
    void delete_tehai(const Pai& pai);

    std::vector<Pai> anpais() const;
    bool reach() const { return reach_state == ReachState::Accepted; }
    bool double_reachf() const { return double_reach; }
    bool ippatsu_chancef() const { return ippatsu_chance; }
    bool rinshanf() const { return rinshan; }
    Pai jikaze(const PublicState& table) const;
    // `answer` with this seat as its actor, unless it names one.
    Action create_action(Action answer) const;
    Action discard_action(const Pai& pai, bool tsumogiri) const;

    // Whatever takes a table judges its current event.
    bool tenpai() const;
    bool furiten() const;
    bool can_reach(const PublicState& table) const;
    bool can_hora(const PublicState& table) const;
    bool can_ryukyoku(const PublicState& table) const;

    // Every legal answer but discards and "none": win, riichi, nine terminals, then the calls.
    std::vector<Action> possible_actions(const PublicState& table) const;
    std::vector<Action> possible_furo_actions(const PublicState& table) const;
    // Every way to pick a tile of each target's kind; red and plain fives make different picks.
    static std::set<std::vector<Pai>> get_pais_combinations(const std::vector<Pai>& targets,
                                                            const std::vector<Pai>& hand);

    // The distinct tiles of `hand` that may be discarded after `action`, which may be made up.
    std::vector<Pai> possible_dahais(const Action& action, const std::vector<Pai>& hand) const;
    std::vector<Pai> possible_dahais(const PublicState& table) const;
    // Those that the seat's own chi or pon forbids it to discard at once.
    std::vector<Pai> kuikae_dahais(const Action& action, const std::vector<Pai>& hand) const;
    std::vector<Pai> kuikae_dahais(const PublicState& table) const;
    std::vector<Pai> possible_dahais_after_furo(const Action& furo) const;
    // The distinct tiles of the hand that possible_dahais leaves out.
    std::vector<Pai> forbidden_dahais(const PublicState& table) const;

    bool is_own_draw(const Action& event) const;
    // Another seat's discard or added kan.
    bool is_offered_tile(const Action& event) const;
    // The seat's own chi, pon or riichi declaration.
    bool owes_discard(const Action& event) const;
};

}  // namespace mahjong
