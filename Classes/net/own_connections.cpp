#include "net/own_connections.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace net {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<Ends> clients;  // a handful at most
};

// Never destroyed: a client may still close while the statics are torn down.
Registry& registry() {
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

OwnConnection::OwnConnection(Ends client) : client_(std::move(client)) {
    const std::lock_guard lock(registry().mutex);
    registry().clients.push_back(client_);
}

OwnConnection::~OwnConnection() {
    const std::lock_guard lock(registry().mutex);
    auto& clients = registry().clients;
    if (const auto entry = std::ranges::find(clients, client_); entry != clients.end()) {
        clients.erase(entry);
    }
}

bool is_own_connection(const Ends& server) {
    const Ends client{.local = server.remote, .remote = server.local};
    const std::lock_guard lock(registry().mutex);
    return std::ranges::count(registry().clients, client) > 0;
}

}  // namespace net
