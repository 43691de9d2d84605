// Which kind of game a screen belongs to.
#pragma once

enum class Protocol {
    TCP,  // A network game over TLS.
    UDS,  // A local game over the Unix socket.
};

enum class Mode { Host, Join };

// The screen that a result is shown over.
enum class From { Table, Replay };

// Also selects the network game's tables in the database.
constexpr bool isNetwork(Protocol protocol) {
    return protocol == Protocol::TCP;
}
