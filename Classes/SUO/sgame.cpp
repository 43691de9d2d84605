/*
 * Follows a game from the server's messages and answers them with the neural player's moves.
 * onAction handles the greeting itself, cuts other messages down with event_of and passes them to
 * do_action. There the table state and the planes take in the event, and only then does the own
 * seat decide, since the networks read the planes through this object. Messages must come one at a
 * time and in order, because this state carries over from one to the next.
 */
#include "SUO/sgame.h"

#include <string_view>

#include "base/trace.h"
#include "game/game_end.h"

namespace mahjong {
namespace {

// Copies the type and the named fields and leaves the rest of the event unset. value() throws
// std::bad_optional_access if the message lacks one of them; only<> copies the type alone.
template <auto... fields>
Action only(const Action& message) {
    Action event{.type = message.type};
    ((event.*fields = (message.*fields).value()), ...);
    return event;
}

// The event in a message: its type with the fields that the mirror needs, all of them required.
// The rest is dropped, the server's hints too, since the mirror works out its own.
std::optional<Action> event_of(const Action& message) {
    using A = Action;
    constexpr auto call = only<&A::actor, &A::target, &A::pai, &A::consumed>;
    static constexpr std::pair<std::string_view, Action (*)(const Action&)> readers[] = {
        {"tsumo", only<&A::actor, &A::pai>},
        {"dahai", only<&A::actor, &A::pai, &A::tsumogiri>},
        {"chi", call},
        {"pon", call},
        {"daiminkan", call},
        {"ankan", only<&A::actor, &A::consumed>},
        {"kakan", only<&A::actor, &A::pai, &A::consumed>},
        {"dora", only<&A::dora_marker>},
        {"reach", only<&A::actor>},
        {"reach_accepted", only<&A::actor, &A::deltas, &A::scores>},
        {"hora", only<&A::actor, &A::target, &A::pai, &A::hora_tehais, &A::uradora_markers, &A::fu,
                      &A::fan, &A::yakus, &A::hora_points, &A::deltas, &A::scores>},
        {"ryukyoku", only<&A::reason, &A::tenpais, &A::tehais, &A::deltas, &A::scores>},
        {"start_kyoku",
         only<&A::bakaze, &A::kyoku, &A::honba, &A::kyotaku, &A::oya, &A::dora_marker, &A::tehais>},
        {"end_kyoku", only<>},
        {"start_game", only<&A::names>},
        {"end_game", only<>},
    };
    for (const auto& [type, read] : readers) {
        if (message.is(type)) return read(message);
    }
    return std::nullopt;
}

void append(std::vector<Pai>& to, const std::vector<Pai>& pais) {
    to.insert(to.end(), pais.begin(), pais.end());
}

}  // namespace

SGame::SGame(std::string name, std::string room, Networks& networks)
    : name_(std::move(name)), room_(std::move(room)), networks_(networks) {}

SGame::~SGame() {
    base::trace("Call destructor of SGame from SUO");
}

Action SGame::onAction(const Action& message) {
    if (message.is("hello")) {
        return Action::Builder().type("join").name(name_).room(room_).build();
    }
    const std::optional<Action> event = event_of(message);
    // A type without a reader changes no state and gets an empty Action.
    if (!event) return {};

    // Set before do_action, which needs the own seat for the planes and the decision. The id comes
    // from the message, as event_of does not keep it.
    if (event->is("start_game")) me_ = message.id.value();
    Action answer = do_action(*event);
    // Of the readers, only the one for start_kyoku keeps this field, so other events skip the
    // assignment.
    if (event->kyotaku) kyotaku = *event->kyotaku;
    return answer;
}

Action SGame::do_action(const Action& event) {
    planes_.clean_plains(event);
    // A step begins with a draw by the dealer. The shift has to come before update_plains, which
    // would otherwise overwrite the step 0 that is to be kept.
    if (event.actor == oya && event.is("tsumo")) planes_.shift_plains();
    update_state(event);
    planes_.update_plains(*this, getMe());

    Action answer = own_seat().respond_to_action(action_in_view(event, getMe(), true), *this);
    previous_action = event;
    if (base::tracing()) base::trace("previous_action_: {}", event.to_json());
    return answer;
}

HandVisibility SGame::visibility(int index) const {
    return index == me_ ? HandVisibility::Shown : HandVisibility::Hidden;
}

std::vector<Pai> SGame::visiblePais(const Seat& viewer) const {
    std::vector<Pai> pais = dora_markers;
    append(pais, viewer.tehais);
    for (const Seat& player : players_) {
        // The tile that a meld took is still among its discarder's sutehais.
        append(pais, player.sutehais);
        // A pon thus counts as three tiles, two from here and one from the sutehais; adding
        // furo.pai as well would count the called tile twice.
        for (const SFuro& furo : player.furos) append(pais, furo.consumed);
    }
    return pais;
}

// Needs a round wind: value() throws while bakaze is unset.
bool SGame::decide_last(Pai last_wind, const std::vector<int>& scores) const {
    return scores_end_game(scores, bakaze.value(), last_wind);
}

}  // namespace mahjong
