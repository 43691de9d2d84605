/*
 * Answers each event with the least the rules demand: the drawn tile goes straight back, an owed
 * discard comes from the end of the hand, and whatever else needs an answer gets a pass.
 */
#include "game/local_tsumogiri.h"

#include <ranges>
#include <stdexcept>

#include "base/trace.h"
#include "game/action_type.h"
#include "game/tile_lists.h"

namespace mahjong {

LocalTsumogiri::~LocalTsumogiri() {
    base::trace("Call destructor of LocalTsumogiri");
}

Action LocalTsumogiri::respond_to_action(const Action& view) {
    if (base::tracing()) base::trace("server -> player {0}\t{1}", id, view.to_json());
    Action response = answer(view);
    if (base::tracing()) base::trace("server <- player {0}\t{1}", id, response.to_json());
    return response;
}

Action LocalTsumogiri::answer(const Action& view) const {
    const ActionType type = type_of(view);
    if (type == ActionType::Hello)
        return Action::Builder().type("join").name(name).room("default").build();
    if (is_own_draw(view)) return discard_action(view.pai.value(), true);
    // This seat never calls or declares riichi, so a discard is owed only for something done
    // before it took over.
    if (owes_discard(view)) return discard_action(last_allowed_tile(view), false);
    return none_action();
}

Pai LocalTsumogiri::last_allowed_tile(const Action& view) const {
    // If the hand ends in 2m 3m and cannot_dahai holds 3m, the answer is 2m. Without that list the
    // last tile goes.
    for (const Pai& pai : tehais | std::views::reverse) {
        if (!view.cannot_dahai || !contains(*view.cannot_dahai, pai)) return pai;
    }
    throw std::logic_error("should not happen");
}

}  // namespace mahjong
