/*
 * Maps the name of each standard kind to a factory that makes a new player for every game. Players
 * that aren't built on the game's Player class are wrapped in a seat that forwards each view to a
 * function and returns its answer.
 */
#include "arena/seat_kinds.h"

#include "arena/random_seat.h"
#include "arena/suo_kind.h"
#include "game/local_tsumogiri.h"
#include "siskin/siskin.h"

namespace arena {
namespace {

// Passes on the view alone, so the function can't reach the seat's own state.
class ViewFedSeat : public mahjong::Player {
public:
    explicit ViewFedSeat(Responder responder) : responder_(std::move(responder)) {}

    mahjong::Action respond_to_action(const mahjong::Action& view) override {
        return responder_(view);
    }
    void close() override {}

private:
    Responder responder_;
};

}  // namespace

std::shared_ptr<mahjong::Player> view_fed_seat(Responder responder) {
    return std::make_shared<ViewFedSeat>(std::move(responder));
}

SeatKinds standard_seat_kinds() {
    SeatKinds kinds;
    kinds["tsumogiri"] = [](const SeatSetup&) {
        return std::make_shared<mahjong::LocalTsumogiri>();
    };
    kinds["random"] = [](const SeatSetup& setup) {
        // The seat's seed comes from the game's, which makes its play repeatable.
        return std::make_shared<RandomSeat>(setup.seed);
    };
    kinds["siskin"] = [](const SeatSetup& setup) {
        const std::filesystem::path no_stats_file;
        const auto siskin = std::make_shared<mahjong::Siskin>(setup.name, "default", no_stats_file);
        // The function owns the player, which thus lives as long as the seat.
        return view_fed_seat(
            [siskin](const mahjong::Action& view) { return siskin->respond(view); });
    };
    kinds["suo"] = suo_kind();
    return kinds;
}

}  // namespace arena
