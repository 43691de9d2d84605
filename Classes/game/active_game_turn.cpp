// One turn: the draw, and the calls, kans and riichi that follow from it.
#include <algorithm>
#include <utility>

#include "game/action_type.h"
#include "game/active_game.h"

namespace mahjong {
namespace {

constexpr std::pair<ActionType, int> priorities[] = {
    {ActionType::None, -1},     {ActionType::Chi, 1},      {ActionType::Pon, 2},
    {ActionType::Daiminkan, 2}, {ActionType::Ryukyoku, 3}, {ActionType::Hora, 4},
};

// 0 for the answers that only the seat in turn can give.
int priority(const Action& answer) {
    const ActionType type = type_of(answer);
    for (const auto& [listed, value] : priorities) {
        if (listed == type) return value;
    }
    return 0;
}

// A chosen answer is the next event, and every seat obeys an event's fields (`scores`, for one),
// so only those that were validated for its type are let through.
Action as_event(const Action& answer) {
    const ActionType type = type_of(answer);
    Action event;
    event.type = answer.type;
    event.actor = answer.actor;
    if (type == ActionType::Hora || takes_discard(type)) event.target = answer.target;
    if (type == ActionType::Hora || type == ActionType::Dahai ||
        (is_call(type) && type != ActionType::Ankan)) {
        event.pai = answer.pai;
    }
    if (is_call(type)) event.consumed = answer.consumed;
    if (type == ActionType::Dahai) event.tsumogiri = answer.tsumogiri;
    if (type == ActionType::Ryukyoku) event.reason = answer.reason;
    return event;
}

ActionType first_type(const std::vector<Action>& actions) {
    return actions.empty() ? ActionType::None : type_of(actions.front());
}

}  // namespace

std::vector<Action> ActiveGame::choose_actions(const std::vector<Action>& answers) {
    int highest = 0;
    for (const Action& answer : answers) highest = std::max(highest, priority(answer));
    std::vector<Action> chosen;
    for (const Action& answer : answers) {
        if (priority(answer) == highest) chosen.push_back(as_event(answer));
    }
    return chosen;
}

bool ActiveGame::mota() {
    using enum ActionType;
    const int turn_seat = current_actor;
    bool dora_pending = false;
    std::vector<Action> pending = draw();
    while (!pending.empty()) {
        const ActionType type = first_type(pending);
        if (type == Hora || type == Ryukyoku) {
            process_ending(std::move(pending));
            return true;
        }
        if (pending.size() != 1) throw "should not happen";

        pending = actions_after(pending.front());
        const ActionType next = first_type(pending);
        const bool discard_passed = type == Dahai && next != Hora;
        if (discard_passed && seat(turn_seat).reach_state == ReachState::Declared)
            accept_reach(turn_seat);
        // An open kan's indicator waits for the caller's discard or next replacement draw.
        if (dora_pending && (next == Dahai || next == Tsumo)) {
            add_dora();
            dora_pending = false;
        }
        if (discard_passed && check_ryukyoku()) return true;
        if (type == Daiminkan || type == Kakan) dora_pending = true;
    }
    return false;
}

// Sends the event, and returns what comes next: the prevailing answers or a replacement draw.
std::vector<Action> ActiveGame::actions_after(const Action& event) {
    std::vector<Action> chosen = choose_actions(do_action(event));
    const ActionType type = type_of(event);
    if (!is_kan(type) || !chosen.empty()) return chosen;
    if (type == ActionType::Ankan) add_dora();
    return draw();
}

std::vector<Action> ActiveGame::draw() {
    std::vector<Action> events(1);
    events[0].type = "tsumo";
    events[0].actor = current_actor;
    events[0].pai = yama.back();
    yama.pop_back();
    return events;
}

void ActiveGame::accept_reach(int actor) {
    std::vector<int> deltas(SEAT_COUNT);
    deltas[actor] = -RIICHI_STICK;
    ++kyotaku;
    do_action(Action::Builder()
                  .type("reach_accepted")
                  .actor(actor)
                  .deltas(deltas)
                  .scores(get_scores(deltas))
                  .build());
}

void ActiveGame::add_dora() {
    const Pai marker = wanpai.back();
    wanpai.pop_back();
    do_action(Action::Builder().type("dora").dora_marker(marker).build());
}

}  // namespace mahjong
