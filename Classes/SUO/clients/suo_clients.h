// Seat the neural player at a server of this device. The first one built loads the five models,
// and throws ModelError when it can't.
#pragma once

#include <cstdint>
#include <string>

#include "net/computer_client.h"

namespace mahjong {

// For the local game.
class UDSSuo final : public net::ComputerClient {
public:
    UDSSuo(const std::string& name, const std::string& room);
    ~UDSSuo() override;
};

// For the network game. Also throws when the CA certificate is missing or unusable.
class TCPSuo final : public net::ComputerClient {
public:
    TCPSuo(const std::string& name, const std::string& room, std::uint16_t port = net::kGamePort);
};

}  // namespace mahjong
