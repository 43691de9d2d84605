/*
 * Turns a win into the scorer's input, runs the scorer and splits the result into payments.
 * get_hora gathers the table, the winner's seat and the answered event into one HandScore and runs
 * it. hora_points and hora_deltas only read that result, so they need a score that has already
 * been run. A win counts as self-drawn when its actor and target are the same seat.
 */
#include "game/scoring.h"

#include "core/tile_code.h"

namespace mahjong {
namespace {

constexpr int HONBA_PER_PAYER = 100;

// A chi is named by its lowest tile. The other melds hold one kind only, so the first tile from
// the hand stands for them all.
MeldRow convertFuroToScoreFuro(const Furo& furo) {
    if (furo.type == "chi") {
        return {furo.hasRed() > 0 ? MeldKind::ChiRed : MeldKind::Chi,
                tile_code(furo.smallestPai())};
    }
    const int tile = tile_code(furo.consumed.at(0));
    if (furo.type == "pon") {
        constexpr std::array BY_RED_FIVES{MeldKind::Pon, MeldKind::PonOneRed, MeldKind::PonTwoRed};
        // The number of red fives is the index: a pon with one of them becomes PonOneRed. at()
        // throws if there are more than two.
        return {BY_RED_FIVES.at(furo.hasRed()), tile};
    }
    // The scorer finds the red five in a kan of fives by itself.
    if (furo.type == "ankan") return {MeldKind::ClosedKan, tile};
    return {furo.type == "kakan" ? MeldKind::AddedKan : MeldKind::OpenKan, tile};
}

void fill_hand(HandScore& score, const Seat& winner, const Pai& winning_tile) {
    // The scorer wants a count for each kind of tile, not a list, so the order of the hand does
    // not matter here.
    for (const Pai& pai : winner.tehais) ++score.tehai[count_code(pai)];
    // A drawn tile is in the hand already.
    if (!score.tsumo) ++score.tehai[count_code(winning_tile)];
    score.agari_hai = tile_code(winning_tile);
    for (std::size_t i = 0; i < winner.furos.size(); ++i)
        score.fuuro.at(i) = convertFuroToScoreFuro(winner.furos[i]);
}

void fill_dora(HandScore& score, const PublicState& table, const Action& answered) {
    // score.reach is set by fill_situation, which therefore has to run first. Without riichi the
    // ura indicators are ignored even if the event carries them.
    const bool with_ura = score.reach && answered.uradora_markers;
    for (std::size_t i = 0; i < table.dora_markers.size(); ++i) {
        // Indicator and ura indicator of the same index belong together, each in its own block of
        // slots. With ura in play, the event must carry at least as many as the table has
        // indicators, or at() throws.
        score.dora.at(HandScore::FIRST_DORA + i) = tile_code(table.dora_markers[i]);
        if (with_ura)
            score.dora.at(HandScore::FIRST_URA + i) = tile_code(answered.uradora_markers->at(i));
    }
}

void fill_situation(HandScore& score, const PublicState& table, const Seat& winner) {
    // Any call ends the first turn, so a win after one is neither tenho nor chiho. Otherwise the
    // dealer gets the first and the other seats the second.
    const bool first_draw = table.first_turnf() && score.tsumo;
    score.bakaze = tile_code(table.bakaze.value());
    score.jikaze = tile_code(winner.jikaze(table));
    score.reach = winner.reach();
    score.double_reach = winner.double_reachf();
    score.ippatsu = winner.ippatsu_chancef();
    score.rinshan = winner.rinshanf();
    // A kan's replacement tile is not the last tile of the wall, even when none is left.
    score.haitei = table.pipai == 0 && !winner.rinshanf();
    score.tenho = first_draw && winner.id == table.oya;
    score.chiho = first_draw && winner.id != table.oya;
}

// The scorer's input, not yet run.
HandScore getHandScore(const PublicState& table, const Seat& winner, const Action& hora,
                       const Action& answered) {
    HandScore score;
    score.rule[Rule::RedFives] = table.aka_ari != 0;
    score.rule[Rule::OpenTanyao] = true;
    // Must be set before the fill functions: fill_situation needs it for the first draw, and
    // fill_hand to know whether the winning tile still has to be added.
    score.tsumo = hora.actor == hora.target;
    // The win takes the tile that another seat was adding to its pon.
    score.chankan = answered.is("kakan");
    fill_situation(score, table, winner);
    fill_hand(score, winner, hora.pai.value());
    fill_dora(score, table, answered);
    return score;
}

}  // namespace

HandScore get_hora(const PublicState& table, const Seat& winner, const Action& hora,
                   const Action& answered) {
    if (!hora.is("hora")) throw "should not happen";
    HandScore score = getHandScore(table, winner, hora, answered);
    score.Run();
    return score;
}

int hora_points(const HandScore& score, bool dealer) {
    if (score.tsumo) return dealer ? score.oya_tsumo_total : score.ko_tsumo_total;
    return dealer ? score.oya_ron_total : score.ko_ron_total;
}

// The payments cancel out, so the deltas add up to the value of the riichi sticks, which were paid
// in earlier. With two repeat counters each payer of a self-drawn win adds 200, and a discarder
// adds 600 alone.
std::vector<int> hora_deltas(const HandScore& score, const Action& hora, int oya, int honba,
                             int kyotaku) {
    const int winner = hora.actor.value();
    std::vector<int> deltas(SEAT_COUNT);
    const auto pay = [&](int payer, int points) {
        deltas.at(payer) -= points;
        deltas.at(winner) += points;
    };

    if (score.tsumo) {
        for (int payer = 0; payer < SEAT_COUNT; ++payer) {
            if (payer == winner) continue;
            // When a child wins by self-draw, the dealer pays a different share from the other
            // two. When the dealer wins, all three pay oya_tsumo and this value is unused.
            const int child_share = payer == oya ? score.ko_tsumo_oya : score.ko_tsumo_ko;
            pay(payer, (winner == oya ? score.oya_tsumo : child_share) + honba * HONBA_PER_PAYER);
        }
    } else {
        // The discarder pays for all three.
        pay(hora.target.value(),
            (winner == oya ? score.oya_ron : score.ko_ron) + 3 * honba * HONBA_PER_PAYER);
    }
    deltas.at(winner) += kyotaku * RIICHI_STICK;
    return deltas;
}

}  // namespace mahjong
