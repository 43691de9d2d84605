// Siskin, the heuristic computer player. It goes for the quickest ready hand, declares riichi
// whenever it can, calls only with a yaku in sight, and folds against a riichi unless it is ready.
// It never declares a kan, and takes only the wins whose yaku it sees: yakuhai, riichi, tanyao.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "siskin/checkers.h"
#include "siskin/risk_estimate.h"
#include "siskin/stats.h"

namespace mahjong {

// One candidate: a discard, with the hand that it would leave.
struct SiskinEvalInfo {
    Pai pai;
    int shanten;
    int ukeire;
    int point;
    int risk;

    int to_i() const { return ukeire * 30 + point - shanten * 100000; }
};

namespace SiskinHeuristics {

// By the distance from the nearer end of the suit.
inline constexpr std::array SUHAI_POINT = {0, 2, 4, 5, 6};

// What a tile is worth keeping for, apart from the shape of the hand.
int pai_point(Pai pai, const Yakuhai& yakuhai, const Dora& dora);

}  // namespace SiskinHeuristics

class Siskin : public Component<Siskin, UseEventComponent> {
public:
    Siskin(std::string name, std::string room,
           std::filesystem::path stats_file = SiskinStats::DEFAULT_FILE);

    // Runs the handler for the message's type; "none" for a type that has no handler.
    Action respond(const Action& message);

    // Each handler shows its message to the components, and then answers it.
    Action shello(const Action& message);
    Action stsumo(const Action& message);
    Action sdahai(const Action& message);
    Action sreach(const Action& message);
    Action spon(const Action& message);
    Action schi(const Action& message) { return spon(message); }

    // These leave it no choice, as it robs no kan.
    Action sstart_game(const Action& message) { return pass(message); }
    Action sstart_kyoku(const Action& message) { return pass(message); }
    Action sreach_accepted(const Action& message) { return pass(message); }
    Action sdaiminkan(const Action& message) { return pass(message); }
    Action sankan(const Action& message) { return pass(message); }
    Action skakan(const Action& message) { return pass(message); }
    Action sdora(const Action& message) { return pass(message); }
    Action shora(const Action& message) { return pass(message); }
    Action sryukyoku(const Action& message) { return pass(message); }
    Action send_kyoku(const Action& message) { return pass(message); }

private:
    Action pass(const Action& message);
    Action discard(std::optional<Pai> drawn);
    Action dahai_of(Pai pai, bool tsumogiri) const;
    Action hora_on(Pai pai, int target) const;
    Pai what_to_discard() const;
    MeldDiscard what_to_call(Pai pai, bool chi) const;
    SiskinEvalInfo eval_meld_discard(const MeldDiscard& candidate) const;

    bool menzen() const { return furo->furos.empty(); }
    bool yakuari() const;
    bool tanyao(Pai pai) const;
    bool can_agari(Pai pai) const;
    bool can_ron(Pai pai) const;
    bool should_ori() const;
    // The hand forms that it aims at, and whether terminals and honours are of any use to it.
    int mask() const;
    bool all_tiles() const { return menzen() || yakuari(); }

    std::string name;
    std::string room;
    Action reach_dahai;  // chosen with the declaration, sent once the table has heard of that

    std::shared_ptr<Tehai> tehai = add_component(Tehai());
    std::shared_ptr<Score> score = add_component(Score());
    std::shared_ptr<Yama> yama = add_component(Yama());
    std::shared_ptr<FuritenChecker> furiten_checker = add_component(FuritenChecker());
    std::shared_ptr<DojunChecker> dojun_checker = add_component(DojunChecker());
    std::shared_ptr<PaiCount> pai_count = add_component(PaiCount());
    std::shared_ptr<Yakuhai> yakuhai = add_component(Yakuhai());
    std::shared_ptr<Reach> reach = add_component(Reach());
    std::shared_ptr<Dora> dora = add_component(Dora());
    std::shared_ptr<CFuro> furo = add_component(CFuro());
    std::shared_ptr<SiskinRiskEstimate> risk_estimate = add_component(SiskinRiskEstimate());
    std::shared_ptr<ReachOthers> reach_others = add_component(ReachOthers());
    std::shared_ptr<Progress> progress = add_component(Progress());
    std::shared_ptr<KuikaeChecker> kuikae_checker = add_component(KuikaeChecker());
};

}  // namespace mahjong
