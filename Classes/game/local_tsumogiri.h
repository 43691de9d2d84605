// The seat that takes over from a lost network player: it discards what it draws and never calls.
#pragma once

#include <string>

#include "game/player.h"

namespace mahjong {

class LocalTsumogiri : public Player {
public:
    // The label is not the seat's name: a replacement keeps that of the player it stands in for.
    explicit LocalTsumogiri(const std::string& /*label*/ = {}) {}
    ~LocalTsumogiri() override;

    Action respond_to_action(const Action& view) override;
    void close() override {}

private:
    Action answer(const Action& view) const;
    Pai last_allowed_tile(const Action& view) const;
};

}  // namespace mahjong
