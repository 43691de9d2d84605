// The advisor of training mode: the neural player on the user's own seat, without a connection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/action.h"

namespace mahjong {

class SGame;

class UDSMeSuo {
public:
    // Throws ModelError, a std::runtime_error that names the file, if a model can't be loaded.
    UDSMeSuo(std::string name, std::string room);
    ~UDSMeSuo();

    // Follows one of the user's messages and returns what the neural player would answer; an
    // action with no field set for "end_game" and for a type that the player does not know.
    Action readAction(const Action& action);

    // The discard network's scores by tile kind, from the last discard that it chose. Empty before
    // the first one and after clearDahaiProb.
    std::vector<float> getDahaiProb() const;
    void clearDahaiProb();

    // There is no thread to stop.
    void stop() {}

private:
    std::unique_ptr<SGame> game_;
};

}  // namespace mahjong
