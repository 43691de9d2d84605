/*
 * Applies a game's events to the table, one at a time. The event's type selects a handler, which
 * changes a copy of the state; the copy replaces the state once the handler has returned, so a
 * handler may throw halfway through. The stage decides which events fit: the start of the game
 * leads to BetweenHands, a deal to Playing, a win or draw to Won or Drawn, and the end of the hand
 * back to BetweenHands. Within a hand, tsumo_actor and dahai_actor tell whose draw or discard the
 * next event may build on.
 */
#include "table/model/table_model.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "base/trace.h"

namespace table {
namespace {

using mahjong::Action;
using mahjong::Pai;

constexpr int kMaxSticks = 999;

void sortHand(Tiles& hand) {
    std::ranges::sort(hand, Pai::comparer);
}

// Every meld, a kan too, stands for three tiles of the hand.
bool mustDiscard(const SeatState& seat) {
    // If 13 are dealt, 11 tiles and a pon count 11 + 3 = 14, so a discard is due; 10 tiles and a
    // kan count 13, so the seat draws first.
    return seat.tehai.size() + 3 * seat.furos.size() > kDealtTiles;
}

void expectStage(const TableState& table, Stage stage) {
    expect(table.stage == stage, "the event is out of order");
}

SeatState& actorOf(TableState& table, const Action& event) {
    expectStage(table, Stage::Playing);
    return table.seats[seatIn(event.actor, "actor")];
}

// Goes by the number of tiles, so it accepts a seat that has drawn as well as one that has just
// called chi or pon.
SeatState& actorOnTurn(TableState& table, const Action& event) {
    SeatState& seat = actorOf(table, event);
    expect(mustDiscard(seat), "the seat acts out of turn");
    return seat;
}

SeatState& actorOnDraw(TableState& table, const Action& event) {
    SeatState& seat = actorOf(table, event);
    // actorOf has checked the actor by now; otherwise two empty optionals would compare equal
    // here.
    expect(table.tsumo_actor == event.actor, "the seat has not drawn");
    return seat;
}

void takeScores(TableState& table, const Action& event) {
    const std::vector<int>& scores = pointsIn(event.scores, "scores");
    for (int seat = 0; seat < kSeats; ++seat) table.seats[seat].score = scores[seat];
}

enum class Match { Tile, Kind };

// A hand that is not shown gives up one of its hidden tiles, which turns out to be `wanted`.
Pai takeFromHand(Tiles& hand, const Pai& wanted, Match match) {
    auto found = std::ranges::find_if(hand, [&](const Pai& pai) {
        return match == Match::Tile ? pai == wanted : pai.same_kind(wanted);
    });
    // A visible match comes first; a hidden tile is used up only when there is none.
    if (found == hand.end()) found = std::ranges::find_if(hand, &Pai::is_hidden);
    expect(found != hand.end(), "the tile is not in the hand");
    // Copied before the erase, which invalidates `found`. With Match::Kind the tile taken may
    // differ from `wanted`, and the meld must show the one that was really held.
    const Pai taken = found->is_hidden() ? wanted : *found;
    hand.erase(found);
    sortHand(hand);
    return taken;
}

Tiles takeConsumed(Tiles& hand, const Action& call) {
    const Match match = call.type == "chi" || call.type == "pon" ? Match::Tile : Match::Kind;
    Tiles taken;
    // Each tile leaves the hand before the next is sought, so a tile listed twice needs two
    // copies.
    for (const Pai& pai : consumedIn(call)) taken.push_back(takeFromHand(hand, pai, match));
    return taken;
}

bool allOfKind(const Tiles& tiles, const Pai& kind) {
    return std::ranges::all_of(tiles, [&](const Pai& pai) { return pai.same_kind(kind); });
}

void onStartGame(TableState& table, const Action& event) {
    expectStage(table, Stage::BeforeGame);
    const std::vector<std::string>& names = onePerSeat(event.names, "names");
    for (int seat = 0; seat < kSeats; ++seat) {
        table.seats[seat].name = names[seat];
        table.seats[seat].score = kStartScore;
    }
    table.stage = Stage::BetweenHands;
}

void onStartKyoku(TableState& table, const Action& event) {
    expectStage(table, Stage::BetweenHands);
    table.bakaze = tileIn(event.bakaze, "bakaze");
    expect(std::ranges::count(mahjong::Pais::FONPAIS(), table.bakaze) > 0, "bakaze is no wind");
    table.kyoku = numberIn(event.kyoku, 1, kSeats, "kyoku");
    table.honba = numberIn(event.honba, 0, kMaxSticks, "honba");
    table.kyotaku = numberIn(event.kyotaku, 0, kMaxSticks, "kyotaku");
    table.oya = seatIn(event.oya, "oya");
    // Kyoku 1 of a later wind sets this again, to whoever deals then.
    if (table.kyoku == 1) table.chicha = table.oya;
    const std::vector<Tiles>& hands = onePerSeat(event.tehais, "tehais");
    for (int seat = 0; seat < kSeats; ++seat) {
        checkTiles(hands[seat], kDealtTiles, kDealtTiles, "tehais", Faces::MayBeHidden);
        table.seats[seat].tehai = hands[seat];
        sortHand(table.seats[seat].tehai);
    }
    // The row starts out hidden, and onDora opens the first tile that still is.
    table.doras.assign(kDoraRowTiles, Pai());
    table.doras.front() = tileIn(event.dora_marker, "dora_marker");
    table.pais_num = kLiveWallTiles;
    ++table.kyoku_number;
    table.stage = Stage::Playing;
}

// Checks no stage, because a seat may be replaced at any time. The flag outlasts the hand:
// cleantehais2d leaves it alone.
void onReplacement(TableState& table, const Action& event) {
    table.seats[seatIn(event.actor, "actor")].replaced = true;
}

void onTsumo(TableState& table, const Action& event) {
    SeatState& seat = actorOf(table, event);
    expect(std::ranges::none_of(table.seats, mustDiscard), "a discard is still due");
    expect(table.pais_num > 0, "the wall is empty");
    // Left unsorted, so the drawn tile stays at the end until the next tile leaves the hand.
    seat.tehai.push_back(tileIn(event.pai, "pai", Faces::MayBeHidden));
    --table.pais_num;
    table.tsumo_actor = event.actor;
    // A draw ends the chance to call the last discard.
    table.dahai_actor.reset();
}

void onDahai(TableState& table, const Action& event) {
    SeatState& seat = actorOnTurn(table, event);
    const Discard discard{tileIn(event.pai, "pai"), required(event.tsumogiri, "tsumogiri")};
    takeFromHand(seat.tehai, discard.pai, Match::Tile);
    seat.kawa.push_back(discard);
    table.tsumo_actor.reset();
    table.dahai_actor = event.actor;
}

// Only checks the declaration. The riichi is recorded by onReachAccepted, after the discard.
void onReach(TableState& table, const Action& event) {
    expect(!actorOnDraw(table, event).reach, "the seat is in riichi already");
}

void onReachAccepted(TableState& table, const Action& event) {
    SeatState& seat = actorOf(table, event);
    expect(table.dahai_actor == event.actor && !seat.reach, "there is no riichi discard");
    // The riichi discard is the last in the river: with six discards its place is 5.
    seat.reach = static_cast<int>(seat.kawa.size()) - 1;
    takeScores(table, event);
}

// Chi, pon and the kan on a discard.
void onNaki(TableState& table, const Action& event) {
    SeatState& seat = actorOf(table, event);
    const int target = seatIn(event.target, "target");
    // Also ensures that the river is not empty, since dahai_actor is set only when a discard has
    // been added and is reset when one is called.
    expect(table.dahai_actor == target && event.actor != target, "there is no discard to call");
    std::vector<Discard>& kawa = table.seats[target].kawa;
    // A copy, because pop_back below destroys the tile in the river.
    const Pai called = kawa.back().pai;
    const Tiles consumed = takeConsumed(seat.tehai, event);
    // A chi mixes kinds, so it is exempt; whether its tiles form a run is not checked here.
    expect(event.type == "chi" || allOfKind(consumed, called), "the tiles are not of one kind");
    seat.furos.push_back({*event.type, target, called, consumed});
    kawa.pop_back();
    table.dahai_actor.reset();
}

void onAnkan(TableState& table, const Action& event) {
    SeatState& seat = actorOnDraw(table, event);
    const Tiles consumed = takeConsumed(seat.tehai, event);
    expect(allOfKind(consumed, consumed.front()), "the tiles are not of one kind");
    seat.furos.push_back({*event.type, std::nullopt, std::nullopt, consumed});
    // The kan uses up the draw: another kan or a riichi needs a new one.
    table.tsumo_actor.reset();
}

void onKakan(TableState& table, const Action& event) {
    SeatState& seat = actorOnDraw(table, event);
    const Pai& added = tileIn(event.pai, "pai");
    // Called for its check alone; the pon already holds its own tiles.
    consumedIn(event);
    const auto pon = std::ranges::find_if(seat.furos, [&](const Furo& furo) {
        // An added kan keeps the type "pon" but has three consumed tiles, so the size stops a
        // second tile from being added.
        return furo.type_ == "pon" && furo.consumed_.size() == 2 && furo.pai_->same_kind(added);
    });
    expect(pon != seat.furos.end(), "there is no pon to add to");
    pon->consumed_.push_back(takeFromHand(seat.tehai, added, Match::Kind));
    table.tsumo_actor.reset();
}

// handlerOf sends only the three kinds of kan here, so the last branch is "kakan".
void onKan(TableState& table, const Action& event) {
    if (event.is("daiminkan")) {
        onNaki(table, event);
    } else if (event.is("ankan")) {
        onAnkan(table, event);
    } else {
        onKakan(table, event);
    }
}

void onDora(TableState& table, const Action& event) {
    expectStage(table, Stage::Playing);
    const auto next = std::ranges::find_if(table.doras, &Pai::is_hidden);
    // With all five places open, a further indicator is ignored.
    if (next != table.doras.end()) *next = tileIn(event.dora_marker, "dora_marker");
}

// The tiles stay until "end_kyoku": a second winner on the same discard needs them.
void onHora(TableState& table, const Action& event) {
    // A further win finds the stage at Won already. Each win overwrites the scores, so those of
    // the last one stand.
    if (table.stage != Stage::Won) expectStage(table, Stage::Playing);
    checkWin(event);
    takeScores(table, event);
    table.stage = Stage::Won;
}

void onRyukyoku(TableState& table, const Action& event) {
    expectStage(table, Stage::Playing);
    checkDraw(event);
    takeScores(table, event);
    table.stage = Stage::Drawn;
}

// Names, scores and the sticks carried over stay for the next hand.
void cleantehais2d(TableState& table) {
    for (SeatState& seat : table.seats) {
        seat.tehai.clear();
        seat.kawa.clear();
        seat.furos.clear();
        seat.reach.reset();
    }
    table.doras.clear();
    table.tsumo_actor.reset();
    table.dahai_actor.reset();
    base::trace("CALL INSIDE cleantehais2d");
}

void onEndKyoku(TableState& table, const Action&) {
    if (table.stage != Stage::Won) expectStage(table, Stage::Drawn);
    // Must precede the cleaning, which resets the `reach` that riichiSticks counts. After a draw,
    // one carried stick and two seats in riichi leave 3; after a win none are left.
    table.kyotaku = table.stage == Stage::Won ? 0 : table.riichiSticks();
    cleantehais2d(table);
    table.stage = Stage::BetweenHands;
}

void onEndGame(TableState& table, const Action& event) {
    expectStage(table, Stage::BetweenHands);
    takeScores(table, event);
    table.stage = Stage::GameOver;
}

using Handler = void (*)(TableState&, const Action&);

Handler handlerOf(const Action& event) {
    static const std::map<std::string_view, Handler> handlers = {
        {"start_game", onStartGame},
        {"start_kyoku", onStartKyoku},
        {"replacement", onReplacement},
        {"tsumo", onTsumo},
        {"dahai", onDahai},
        {"reach", onReach},
        {"reach_accepted", onReachAccepted},
        {"chi", onNaki},
        {"pon", onNaki},
        {"daiminkan", onKan},
        {"ankan", onKan},
        {"kakan", onKan},
        {"dora", onDora},
        {"hora", onHora},
        {"ryukyoku", onRyukyoku},
        {"end_kyoku", onEndKyoku},
        {"end_game", onEndGame},
    };
    // A message without a type, or with an unknown one, gets no handler, and apply returns false
    // for it.
    const auto found = event.type ? handlers.find(*event.type) : handlers.end();
    return found == handlers.end() ? nullptr : found->second;
}

}  // namespace

bool isGameEvent(const Action& message) {
    return handlerOf(message) != nullptr;
}

// The echo is checked before any handler runs, or the discard would be applied a second time.
bool TableModel::apply(const Action& event) {
    const Handler handler = handlerOf(event);
    if (!handler || takeEcho(event)) return false;
    TableState next = state_;
    handler(next, event);
    state_ = std::move(next);
    return true;
}

// The flag is set last: set earlier, it would make apply take this very discard for its echo. If
// apply throws, no echo is awaited.
void TableModel::discardAhead(const Action& dahai) {
    apply(dahai);
    awaiting_echo_ = true;
}

// The new dora of an open kan is announced between the discard and its echo, and a seat may be
// replaced at any time.
bool TableModel::takeEcho(const Action& event) {
    if (!awaiting_echo_ || event.type == "dora" || event.type == "replacement") return false;
    // Set by the discard shown ahead; the two events let through above do not reset it.
    const int seat = *state_.dahai_actor;
    expect(event.type == "dahai" && event.actor == seat &&
               event.pai == state_.seats[seat].kawa.back().pai,
           "the host did not take the discard");
    awaiting_echo_ = false;
    return true;
}

}  // namespace table
