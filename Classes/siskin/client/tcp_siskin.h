// Seats the heuristic player in the network game that this device hosts.
#pragma once

#include <cstdint>
#include <string>

#include "net/computer_client.h"

namespace mahjong {

using SiskinClient = net::ComputerClient;

class TCPSiskin final : public SiskinClient {
public:
    // Throws a std::runtime_error when the CA certificate is missing or unusable.
    TCPSiskin(const std::string& name, const std::string& room,
              std::uint16_t port = net::kGamePort);
};

}  // namespace mahjong
