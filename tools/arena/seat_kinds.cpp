#include "arena/seat_kinds.h"

#include "arena/random_seat.h"
#include "game/local_tsumogiri.h"

namespace arena {
namespace {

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
        return std::make_shared<RandomSeat>(setup.seed);
    };
    return kinds;
}

}  // namespace arena
