#include "SUO/replay_player.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "SUO/sgame.h"
#include "SUO/win_evaluation.h"
#include "base/trace.h"
#include "game/action_type.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// The output by which the chi, pon, kan and riichi networks say no.
constexpr std::size_t PASS = 0;

// The score of each of `pais`, in their order.
std::vector<float> resultFiltration(const std::vector<float>& scores,
                                    const std::vector<Pai>& pais) {
    std::vector<float> filtered;
    filtered.reserve(pais.size());
    for (const Pai pai : pais) filtered.push_back(scores.at(pai.id));
    return filtered;
}

// One seat's way to its answer to one event.
class Decision {
public:
    Decision(const Seat& seat, const Action& view, SGame& game)
        : seat_(seat), view_(view), game_(game) {}

    Action on_own_draw() {
        if (const Action* win = wanted_win()) return *win;
        if (const Action* kan = vote(NNType::Kan, offered({"ankan", "kakan"})).offer) return *kan;
        if (const Action* reach = wanted_reach()) return *reach;
        const Pai drawn = view_.pai.value();
        const Pai pai = seat_.reach() ? drawn : network_discard();
        return seat_.discard_action(pai, pai == drawn);
    }

    Action on_own_declaration() { return seat_.discard_action(network_discard(), false); }

    Action on_other_discard() const {
        if (const Action* win = wanted_win()) return *win;
        const std::array votes{vote_on_chi(), vote(NNType::Pon, offered({"pon"})),
                               vote(NNType::Kan, offered({"daiminkan"}))};
        const Action* call = std::ranges::max_element(votes, {}, &Vote::score)->offer;
        if (!call || (!call->is("daiminkan") && would_swap_call(*call))) return none_action();
        return *call;
    }

private:
    // The offer that a network wants, if any, and how much.
    struct Vote {
        const Action* offer = nullptr;
        float score = 0;
    };

    std::vector<float> ask(NNType network, const Action* candidate = nullptr) const {
        return game_.networks().ask({network, game_, view_, candidate});
    }

    // The first legal answer of one of these types, or null.
    const Action* offered(std::initializer_list<std::string_view> types) const {
        for (const Action& offer : view_.possible_actions.value()) {
            if (std::ranges::find(types, offer.type.value()) != types.end()) return &offer;
        }
        return nullptr;
    }

    Vote vote(NNType network, const Action* offer) const {
        if (!offer) return {};
        const std::vector<float> scores = ask(network, offer);
        const std::size_t best = argmax(scores);
        return best == PASS ? Vote{} : Vote{offer, scores[best]};
    }

    // Wanting a shape that is not on offer is as good as passing.
    Vote vote_on_chi() const {
        if (!offered({"chi"})) return {};
        const std::vector<float> scores = ask(NNType::Chi);
        const std::size_t best = argmax(scores);
        const Action* offer = offered_chi(view_, best);
        return offer ? Vote{offer, scores[best]} : Vote{};
    }

    const Action* wanted_win() const {
        const Action* win = offered({"hora"});
        return win && takes_win(game_, *win) ? win : nullptr;
    }

    // Riichi only if the discard that the player likes best keeps the hand ready.
    const Action* wanted_reach() const {
        const Action* reach = vote(NNType::Reach, offered({"reach"})).offer;
        if (!reach) return nullptr;
        return favours(seat_.possible_dahais(*reach, seat_.tehais), *reach) ? reach : nullptr;
    }

    bool would_swap_call(const Action& call) const {
        return favours(seat_.kuikae_dahais(call, seat_.tehais), call);
    }

    // Whether the discard that the player would like best after `candidate`, of all 34 kinds and
    // whether it holds one or not, is among `pais`.
    bool favours(const std::vector<Pai>& pais, const Action& candidate) const {
        return count_kind(pais, static_cast<int>(argmax(ask(NNType::Dahai, &candidate)))) > 0;
    }

    Pai network_discard() {
        game_.dahai_scores = ask(NNType::Dahai);
        const std::vector<Pai> legal = seat_.possible_dahais(game_);
        return getTehaisPai(legal.at(argmax(resultFiltration(game_.dahai_scores, legal))).id);
    }

    // A tile of a kind that the hand holds. A red five is worth a han, so it goes last.
    Pai getTehaisPai(int kind) const {
        Pai pai = Pai::from_id(kind);
        pai.red = !contains(seat_.tehais, pai);
        return pai;
    }

    const Seat& seat_;
    const Action& view_;
    SGame& game_;
};

}  // namespace

ReplayPlayer::~ReplayPlayer() {
    base::trace("Call destructor of ReplayPlayer from SUO");
    base::trace("Call destructor of SPlayer from SUO");
}

// The player never robs a kan, and never declares nine terminals.
Action ReplayPlayer::respond_to_action(const Action& view, SGame& game) const {
    Decision decision(*this, view, game);
    if (is_own_draw(view)) return decision.on_own_draw();
    if (owes_discard(view)) return decision.on_own_declaration();
    if (view.is("dahai") && view.actor != id) return decision.on_other_discard();
    return none_action();
}

std::size_t argmax(std::span<const float> scores) {
    return std::ranges::max_element(scores) - scores.begin();
}

const Action* offered_chi(const Action& view, std::size_t shape) {
    const Action* chi = nullptr;
    for (const Action& offer : view.possible_actions.value()) {
        if (!offer.is("chi")) continue;
        const auto below_called = [&](Pai pai) { return pai.id < offer.pai.value().id; };
        const std::size_t below = std::ranges::count_if(offer.consumed.value(), below_called);
        if (below + 1 == shape) chi = &offer;
    }
    return chi;
}

}  // namespace mahjong
