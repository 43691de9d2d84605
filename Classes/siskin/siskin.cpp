/*
 * Answers a table message in two steps: receive() brings the components up to date, then the
 * handler reads them to choose a reply. A win is considered before a discard or a call. Candidates
 * are weighed as single integers, in which shanten counts far more than acceptance. A riichi spans
 * two messages: discard() stores the tile and sends the declaration, and sreach() sends that tile
 * once the declaration comes back.
 */
#include "siskin/siskin.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "base/trace.h"
#include "core/shanten.h"
#include "game/action_type.h"

namespace mahjong {
namespace {

// More than any two candidates' values differ, so that a folding player's risk comes first.
constexpr int RISK_WEIGHT = 1000000;
// What a call has to gain to be worth making.
constexpr int PASS_POINT = 50;

// Keeps the first of the candidates with the greatest value.
template <typename Candidate>
struct Best {
    Candidate candidate;
    int value = std::numeric_limits<int>::min();

    void consider(const Candidate& other, int other_value) {
        if (other_value > value) *this = {other, other_value};
    }
};

}  // namespace

int SiskinHeuristics::pai_point(Pai pai, const Yakuhai& yakuhai, const Dora& dora) {
    if (pai.is_honor()) return (yakuhai.check(pai) ? 2 : 1) + 5 * dora.count(pai);
    return SUHAI_POINT.at(4 - std::abs(pai.number - 4)) + (pai.red ? 11 : 1) + 10 * dora.count(pai);
}

Siskin::Siskin(std::string name, std::string room, std::filesystem::path stats_file)
    : name(std::move(name)), room(std::move(room)) {
    add_component(SiskinStats(std::move(stats_file)));
}

Action Siskin::respond(const Action& message) {
    using Handler = Action (Siskin::*)(const Action&);
    // The commonest first.
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {"tsumo", &Siskin::stsumo},
        {"dahai", &Siskin::sdahai},
        {"pon", &Siskin::spon},
        {"chi", &Siskin::schi},
        {"reach", &Siskin::sreach},
        {"reach_accepted", &Siskin::sreach_accepted},
        {"start_kyoku", &Siskin::sstart_kyoku},
        {"end_kyoku", &Siskin::send_kyoku},
        {"hora", &Siskin::shora},
        {"ryukyoku", &Siskin::sryukyoku},
        {"dora", &Siskin::sdora},
        {"ankan", &Siskin::sankan},
        {"kakan", &Siskin::skakan},
        {"daiminkan", &Siskin::sdaiminkan},
        {"hello", &Siskin::shello},
        {"start_game", &Siskin::sstart_game},
    };
    for (const auto& [type, handler] : handlers) {
        if (message.is(type)) return (this->*handler)(message);
    }
    // A type outside the table, such as end_game, does not reach the components either.
    return none_action();
}

Action Siskin::pass(const Action& message) {
    receive(message);
    return none_action();
}

Action Siskin::shello(const Action& message) {
    receive(message);
    return Action::Builder().type("join").name(name).room(room).build();
}

Action Siskin::sreach(const Action& message) {
    receive(message);
    return is_own(message) ? reach_dahai : none_action();
}

Action Siskin::spon(const Action& message) {
    receive(message);
    return is_own(message) ? discard(std::nullopt) : none_action();
}

Action Siskin::stsumo(const Action& message) {
    receive(message);
    const Pai pai = message.pai.value();
    if (!is_own(message)) return none_action();
    // The drawn tile is already in the hand, hence shanten() here and shanten_added() in
    // can_ron(). A self-draw names the own seat as its target.
    if (tehai->shanten(true, mask()) == -1 && can_agari(pai)) return hora_on(pai, id.value());
    return reach->check() ? dahai_of(pai, true) : discard(pai);
}

Action Siskin::sdahai(const Action& message) {
    receive(message);
    const Pai pai = message.pai.value();
    const int discarder = message.actor.value();
    if (is_own(message)) return none_action();
    // The checkers have already received this discard, but it cannot bar its own win: one holds it
    // back as last_dahai, the other skips its newest entry under riichi.
    if (can_ron(pai)) return hora_on(pai, discarder);
    if (reach->check() || yama->length == 0 || reach_others->check()) return none_action();

    const int seat = id.value();
    const MeldDiscard call = what_to_call(pai, PublicState::distance(seat, discarder) == 1);
    if (call.type == "none") return none_action();
    if (call.type != "pon" && call.type != "chi")
        throw "assertion: ai#dahai: naki_type is invalid.";
    return Action::Builder()
        .type(call.type)
        .actor(seat)
        .target(discarder)
        .pai(pai)
        .consumed(call.consumed.value())
        .build();
}

Action Siskin::discard(std::optional<Pai> drawn) {
    const int seat = id.value();
    const Pai pai = what_to_discard();
    // Apart from the trace only the riichi test uses this. There the hand is closed, so passing
    // true agrees with all_tiles() in what_to_discard().
    const int shanten = tehai->shanten_removed(pai, true, mask());
    if (base::tracing()) {
        base::trace("tehai: = {0}", tehai->to_s());
        base::trace("selected_pai = {0}", pai.toString());
        base::trace("shanten = {0}", shanten);
        base::trace("@id = {0}", seat);
        base::trace("@furo.empty? = {0}", menzen());
        base::trace("@yama.length = {0}", yama->length);
    }

    Action answer = dahai_of(pai, drawn == pai);
    if (menzen() && shanten == 0 && yama->length >= SEAT_COUNT &&
        score->scores.at(seat) >= RIICHI_STICK) {
        reach_dahai = std::move(answer);
        return Action::Builder().type("reach").actor(seat).build();
    }
    return answer;
}

Action Siskin::dahai_of(Pai pai, bool tsumogiri) const {
    return Action::Builder().type("dahai").actor(id.value()).pai(pai).tsumogiri(tsumogiri).build();
}

Action Siskin::hora_on(Pai pai, int target) const {
    return Action::Builder().type("hora").actor(id.value()).target(target).pai(pai).build();
}

Pai Siskin::what_to_discard() const {
    const bool all = all_tiles();
    // Risk counts only while folding. A risk of 5 against 3 then costs 2000000 more, which a step
    // of shanten, at 100000, cannot make up.
    const int risk_weight = should_ori() ? RISK_WEIGHT : 0;
    const auto value = [&](const SiskinEvalInfo& info) {
        return info.to_i() - info.risk * risk_weight;
    };
    std::vector<SiskinEvalInfo> candidates;
    int leading = std::numeric_limits<int>::min();
    for (const Pai pai : tehai->pais) {
        if (kuikae_checker->check(pai)) continue;
        // The first pass leaves the acceptance at 0, so each value is a lower bound, and leading
        // is the highest of them. The tile's worth is negated, so that of two otherwise equal
        // discards the less valuable one goes.
        candidates.push_back({pai, tehai->shanten_removed(pai, all, mask()), 0,
                              -SiskinHeuristics::pai_point(pai, *yakuhai, *dora),
                              risk_estimate->estimate(pai)});
        leading = std::max(leading, value(candidates.back()));
    }

    // Counting the acceptance is most of the work, so it is skipped where it cannot matter.
    Best<Pai> best{};
    for (SiskinEvalInfo& info : candidates) {
        // The largest acceptance gives an upper bound. A discard that leaves shanten 2 starts near
        // -200000, and this bonus does not lift it to the -100000 or so of one that leaves shanten
        // 1, so it is skipped. The leader's own bound is never below leading, so it gets through.
        info.ukeire = 4 * NUM_KINDS;
        if (value(info) < leading) continue;
        info.ukeire = tehai->ukeire_removed(*pai_count, info.pai, all, mask());
        best.consider(info.pai, value(info));
    }
    return best.candidate;
}

MeldDiscard Siskin::what_to_call(Pai pai, bool chi) const {
    Best<MeldDiscard> best{MeldDiscard::None()};
    for (const MeldDiscard& candidate : tehai->list_naki_dahai(pai, chi)) {
        if (yakuhai->check(pai) || candidate.all(is_simple) || yakuari()) {
            best.consider(candidate, eval_meld_discard(candidate).to_i());
        }
    }
    if (!best.candidate.consumed) return best.candidate;

    const bool all = all_tiles();
    // Passing is valued on the hand as it stands. With an acceptance of 20 it gets 600 + 50 = 650,
    // so at equal shanten a call with 21 (630) loses and one with 22 (660) wins. consider() wants
    // a greater value, so a tie keeps the call.
    const SiskinEvalInfo pass{Pai(), tehai->shanten(all, mask()),
                              tehai->ukeire(*pai_count, all, mask()), PASS_POINT, 0};
    best.consider(MeldDiscard::None(), pass.to_i());
    return best.candidate;
}

SiskinEvalInfo Siskin::eval_meld_discard(const MeldDiscard& candidate) const {
    const Pai pai = candidate.discard.value();
    const std::vector<Pai> leaving = candidate.consumed_discard();
    const bool all = yakuari() || yakuhai->check(pai);
    // NORMAL and not mask(): before the first call the hand still reads as closed, and mask()
    // would let in seven pairs, which a meld rules out.
    return {pai, tehai->shanten_list_removed(leaving, all, Shanten::NORMAL),
            tehai->ukeire_list_removed(*pai_count, leaving, all, Shanten::NORMAL), 0,
            risk_estimate->estimate(pai)};
}

bool Siskin::yakuari() const {
    static const std::vector<Pai> honors = Pais::JIHAIS();
    const auto concealed = [&](Pai pai) {
        return std::ranges::count(tehai->pais, pai) >= 3 && yakuhai->check(pai);
    };
    // One tile speaks for the meld: a pon or kan is of one kind, and a chi has no honours.
    const auto called = [&](const Action& meld) { return yakuhai->check(meld.consumed->at(0)); };
    return std::ranges::any_of(honors, concealed) || std::ranges::any_of(furo->furos, called);
}

bool Siskin::tanyao(Pai pai) const {
    const auto simple_meld = [](const Action& meld) {
        return is_simple(meld.pai.value()) && std::ranges::all_of(*meld.consumed, is_simple);
    };
    // The winning tile is tested apart because on a discard win it is not in the hand; after a
    // self-draw it is merely tested twice.
    return is_simple(pai) && std::ranges::all_of(tehai->pais, is_simple) &&
           std::ranges::all_of(furo->furos, simple_meld);
}

// Tells only whether there is a yaku; the callers test for shanten -1 themselves. All three
// answers are worked out before the return, so that the traces show each.
bool Siskin::can_agari(Pai pai) const {
    const bool by_yakuhai = yakuari();
    const bool by_tanyao = tanyao(pai);
    base::trace("yakuari = {0}", by_yakuhai);
    base::trace("reach   = {0}", reach->check());
    base::trace("tanyao  = {0}", by_tanyao);
    return by_yakuhai || reach->check() || by_tanyao;
}

bool Siskin::can_ron(Pai pai) const {
    const int shanten = tehai->shanten_added(pai, true, mask());
    if (base::tracing()) {
        base::trace("shanten_added = {0}", shanten);
        base::trace("can_agari = {0}", can_agari(pai));
        base::trace("furiten = {0}", furiten_checker->check(*tehai));
        base::trace("dojun = {0}", dojun_checker->check());
    }
    return shanten == -1 && can_agari(pai) && !furiten_checker->check(*tehai) &&
           !dojun_checker->check();
}

bool Siskin::should_ori() const {
    // Asked before a discard, when the hand holds one tile too many, so shanten 0 means that some
    // discard leaves it ready. A ready hand in furiten folds too.
    return reach_others->check() &&
           (tehai->shanten(all_tiles(), mask()) > 0 || furiten_checker->check(*tehai));
}

int Siskin::mask() const {
    return menzen() ? Shanten::NORMAL_CHITOITSU : Shanten::NORMAL;
}

}  // namespace mahjong
