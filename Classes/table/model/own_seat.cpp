/*
 * Decides what the user's seat answers to each event. onEvent checks the event, applies it to the
 * model, clears the previous question and lets ask either answer at once or open a phase for the
 * user. press, choose, discard and timeOut then produce the answer and return the seat to Waiting.
 * An empty Answer means that there is nothing to send yet, while none_action is a reply that makes
 * no move. The offers are read again from action_ whenever they are needed, so it must stay the
 * event that asked.
 */
#include "table/model/own_seat.h"

#include <algorithm>
#include <functional>

#include "game/action_type.h"

namespace table {
namespace {

using mahjong::Action;
using mahjong::none_action;
using mahjong::Pai;

// A legal answer's tiles come back to the screen in the chooser and its fields to the host.
void checkOffer(const Action& offer, int seat) {
    // Later code dereferences these fields without a test, so an offer that lacks one must fail
    // here.
    const std::string& type = required(offer.type, "type");
    const bool onDiscard = takes_discard(type_of(offer));
    // Equality also proves that the actor is present.
    expect(offer.actor == seat, "a legal answer is another seat's");
    if (onDiscard || type == "hora") seatIn(offer.target, "target");
    if (onDiscard || type == "hora" || type == "kakan") tileIn(offer.pai, "pai");
    if (is_call(type_of(offer))) consumedIn(offer);
}

Action answerFrom(const Action& offer) {
    Action answer = Action::Builder().type(*offer.type).actor(*offer.actor).build();
    answer.target = offer.target;
    answer.pai = offer.pai;
    answer.consumed = offer.consumed;
    return answer;
}

bool asksForDiscard(const Action& event) {
    // These leave a discard due without a draw.
    return event.type == "chi" || event.type == "pon" || event.type == "reach";
}

template <class Test>
HandMask placesWhere(const Tiles& hand, Test test) {
    // Places beyond the hand stay unset.
    HandMask mask;
    for (size_t place = 0; place < hand.size(); ++place) mask[place] = test(hand[place]);
    return mask;
}

// Two equal tiles take two places.
HandMask placesOf(const Tiles& hand, const Tiles& tiles) {
    // A copy that is used up: for two equal tiles and a hand with three of them, the first two
    // places are marked and the third is not.
    Tiles left = tiles;
    return placesWhere(hand, [&](const Pai& pai) {
        const auto found = std::ranges::find(left, pai);
        if (found == left.end()) return false;
        left.erase(found);
        return true;
    });
}

}  // namespace

OwnSeat::Answer OwnSeat::onEvent(const Action& event) {
    if (!isGameEvent(event)) return std::nullopt;
    // Must come before the model changes and before the id below is dereferenced.
    check(event);
    model_.apply(event);
    if (event.type == "start_game") id_ = *event.id;
    if (event.type == "start_kyoku") timer_dahai_mask_.set();
    action_ = event;
    phase_ = Phase::Waiting;
    alternatives_.clear();
    selected_.reset();
    // In riichi no tile may be picked; otherwise the whole hand is open until a question narrows
    // it.
    dahai_mask_ = inRiichi() ? HandMask() : ~HandMask();
    return ask(event);
}

// What the model cannot know: which seat is the user's, and so what it must be shown.
void OwnSeat::check(const Action& event) const {
    const bool own = event.actor == id_;
    // A new event while a question is open would overwrite the offers that the user is choosing
    // from.
    expect(phase_ == Phase::Waiting, "the host did not wait for the answer");
    if (event.type == "start_game") seatIn(event.id, "id");
    if (event.type == "start_kyoku") {
        checkTiles(onePerSeat(event.tehais, "tehais")[id_], kDealtTiles, kDealtTiles, "tehais");
    }
    if (event.type == "tsumo" && own) tileIn(event.pai, "pai");
    // The two events that put a question to this seat, and so the ones that must bring its legal
    // answers.
    if ((event.type == "tsumo" && own) || (event.type == "dahai" && !own)) {
        for (const Action& offer : required(event.possible_actions, "possible_actions")) {
            checkOffer(offer, id_);
        }
    }
}

OwnSeat::Answer OwnSeat::ask(const Action& event) {
    const bool own = event.actor == id_;
    if (event.type == "end_game") return std::nullopt;
    if (event.type == "tsumo" && own) return askOnDraw();
    if (event.type == "dahai" && !own) return askOnDiscard();
    // An event that asks nothing of this seat is still answered, with none_action.
    if (!own || !asksForDiscard(event)) return none_action();
    armDiscard(event.cannot_dahai.value_or(Tiles()));
    return std::nullopt;
}

OwnSeat::Answer OwnSeat::askOnDraw() {
    armDiscard({});
    if (inRiichi()) {
        dahai_mask_.reset();
        // The user's mask is empty in riichi, while the timer's holds the drawn tile, last in the
        // hand.
        timer_dahai_mask_.reset().set(hand().size() - 1);
    }
    offer({Alternatives::Tsumo, Alternatives::Reach, Alternatives::OwnKan});
    // press refuses a button that is not on offer, so this has to follow offer.
    if (options_.auto_hora && offers(Alternatives::Tsumo)) return press(Alternatives::Tsumo);
    // In riichi with nothing to decide, the drawn tile is discarded at once.
    return inRiichi() && alternatives_.empty() ? pass() : std::nullopt;
}

OwnSeat::Answer OwnSeat::askOnDiscard() {
    phase_ = Phase::Call;
    if (options_.naki_ari) {
        offer({Alternatives::Ron, Alternatives::Chi, Alternatives::Pon, Alternatives::OpenKan});
    } else {
        // With naki_ari off, calls are not shown, and a discard that cannot be won is passed
        // without asking.
        offer({Alternatives::Ron});
    }
    if (options_.auto_hora && offers(Alternatives::Ron)) return press(Alternatives::Ron);
    return alternatives_.empty() ? pass() : std::nullopt;
}

void OwnSeat::offer(std::initializer_list<Alternatives> buttons) {
    for (Alternatives button : buttons) {
        if (!offersOf(button).empty()) alternatives_.push_back(button);
    }
    // Pass appears only beside another button, so an empty list means that there is nothing to
    // decide.
    if (!alternatives_.empty()) alternatives_.push_back(Alternatives::Pass);
}

void OwnSeat::armDiscard(const Tiles& forbidden) {
    phase_ = Phase::Discard;
    const auto isForbidden = [&](const Pai& pai) { return std::ranges::count(forbidden, pai) > 0; };
    const HandMask allowed = placesWhere(hand(), std::not_fn(isForbidden));
    // A host that forbids every tile would leave the user without a move; let it judge instead.
    dahai_mask_ = timer_dahai_mask_ = allowed.any() ? allowed : ~HandMask();
}

OwnSeat::Answer OwnSeat::press(Alternatives button) {
    if (!offers(button)) return std::nullopt;
    alternative_ = button;
    // Discarding is blocked while buttons are shown. Pass on the own turn outside riichi thus
    // sends nothing, but frees the hand for the discard.
    alternatives_.clear();
    if (button == Alternatives::Pass) return pass();
    const std::vector<Action> offers = offersOf(button);
    // A shown button has at least one offer, so front() exists. The chooser opens only when
    // several offers differ in their tiles.
    if (offers.size() == 1 || !takesTiles(button)) return finish(answerFrom(offers.front()));
    openChooser();
    return std::nullopt;
}

// On the own turn there is no passing: outside riichi the discard is still due, and in riichi it
// can only be the drawn tile, which stays in the hand until the host echoes it.
OwnSeat::Answer OwnSeat::pass() {
    if (phase_ == Phase::Call) return finish(none_action());
    if (inRiichi()) return finish(discardAt(static_cast<int>(hand().size()) - 1));
    return std::nullopt;
}

void OwnSeat::openChooser() {
    phase_ = Phase::Choosing;
    dahai_mask_.reset();
    // Marks the tiles of all candidates together, by kind, before the user has picked one.
    for (const Tiles& candidate : candidates()) {
        for (const Pai& tile : candidate) {
            dahai_mask_ |= placesWhere(hand(), [&](const Pai& pai) { return pai.same_kind(tile); });
        }
    }
    timer_dahai_mask_ = dahai_mask_;
}

OwnSeat::Answer OwnSeat::choose(int candidate) {
    // The same list in the same order as candidates(), so a row's index is also its offer's index.
    const std::vector<Action> offers = offersOf(alternative_);
    if (phase_ != Phase::Choosing || candidate < 0 || candidate >= std::ssize(offers)) {
        return std::nullopt;
    }
    const Action& call = offers[candidate];
    // A kakan adds one tile from the hand to a meld already on the table, so its pai is marked and
    // not its consumed tiles.
    selected_ = placesOf(hand(), call.type == "kakan" ? Tiles{*call.pai} : *call.consumed);
    return finish(answerFrom(call));
}

OwnSeat::Answer OwnSeat::discard(int place) {
    if (phase_ != Phase::Discard || !alternatives_.empty()) return std::nullopt;
    if (place < 0 || place >= std::ssize(hand()) || !dahai_mask_[place]) return std::nullopt;
    // The answer reads its tile from the hand, so it must be built before the model takes that
    // tile away.
    const Action answer = discardAt(place);
    model_.discardAhead(answer);
    dahai_mask_.set();
    return finish(answer);
}

OwnSeat::Answer OwnSeat::timeOut(std::optional<int> touched) {
    if (phase_ != Phase::Discard && phase_ != Phase::Call) return std::nullopt;
    // discard refuses while buttons are shown, so they go first. pass then settles a call or a
    // riichi turn, and what remains is an ordinary discard.
    alternatives_.clear();
    if (Answer answer = pass()) return answer;
    return discard(timeOutPlace(touched).value());
}

// The touched tile wins if it is allowed, otherwise the last allowed one. With places 0, 3 and 7
// allowed, touching 3 gives 3, and touching 5 or nothing gives 7.
std::optional<int> OwnSeat::timeOutPlace(std::optional<int> touched) const {
    std::optional<int> last;
    for (int place = 0; place < std::ssize(hand()); ++place) {
        if (!timer_dahai_mask_[place]) continue;
        if (place == touched) return place;
        last = place;
    }
    return last;
}

std::optional<int> OwnSeat::bestKind(const std::vector<float>& scoresByKind) const {
    // The higher score wins, and of equal scores the lower kind. at() throws if the scores do not
    // cover a kind in the hand.
    const auto rank = [&](int kind) { return std::pair(scoresByKind.at(kind), -kind); };
    std::optional<int> best;
    for (size_t place = 0; place < hand().size(); ++place) {
        const int kind = hand()[place].id;
        if (dahai_mask_[place] && (!best || rank(kind) > rank(*best))) best = kind;
    }
    return best;
}

std::vector<Tiles> OwnSeat::candidates() const {
    std::vector<Tiles> result;
    if (phase_ != Phase::Choosing) return result;
    for (const Action& offer : offersOf(alternative_)) result.push_back(*offer.consumed);
    return result;
}

bool OwnSeat::offers(Alternatives button) const {
    return std::ranges::count(alternatives_, button) > 0;
}

bool OwnSeat::offersCall() const {
    return offers(Alternatives::Chi) || offers(Alternatives::Pon) || offers(Alternatives::OpenKan);
}

Action OwnSeat::discardAt(int place) {
    // A discard counts as tsumogiri when this seat holds the current draw and the place is the
    // last one.
    const bool drawn = model_.state().tsumo_actor == id_ && place + 1 == std::ssize(hand());
    return Action::Builder().type("dahai").actor(id_).pai(hand()[place]).tsumogiri(drawn).build();
}

Action OwnSeat::finish(Action answer) {
    // The next event is refused unless the phase is Waiting, so answers to a question leave
    // through here.
    phase_ = Phase::Waiting;
    return answer;
}

std::vector<Action> OwnSeat::offersOf(Alternatives button) const {
    std::vector<Action> result;
    if (!action_.possible_actions) return result;
    for (const Action& offer : *action_.possible_actions) {
        // Sorts an offer under its button by comparing it with the event that it answers; the
        // host's order is kept.
        if (airesponse2NakiType(offer, action_) == button) result.push_back(offer);
    }
    return result;
}

}  // namespace table
