// The table's two clients: UDSClient for the local game, TCPClient for the network game.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "net/conversation.h"
#include "net/engine_link.h"
#include "net/nclient.h"
#include "net/wire.h"

namespace net {

// The body of both. The I/O thread hands the messages over in a lock-free ring.
class TableClient : public NClient {
public:
    static constexpr int kRingCapacity = 512;

    ~TableClient() override;

    void onConnectionLost(LostHandler handler) override { on_lost_ = std::move(handler); }
    void stop() override;
    void sendResponse(std::string text) override;
    int queueSize() const override;
    void dequeue(mahjong::Action& out) override;

protected:
    TableClient(std::string_view name, const ClientTraces& traces);

    void open(Dialer dialer);

private:
    class Ring;

    virtual LostConnection describe(std::error_code error) const = 0;

    void enqueue(const std::string& text);
    void lose_connection(std::error_code error);

    std::string_view name_;
    ClientTraces traces_;
    LostHandler on_lost_;
    EngineLink engine_;
    std::unique_ptr<Ring> ring_;
    std::atomic<bool> stopping_{false};
    std::unique_ptr<Conversation> conversation_;
};

class UDSClient final : public TableClient {
public:
    UDSClient();

    // `name` is a socket file in the writable folder: kLocalSocketName.
    void connect(const std::string& name) override;
    void sendResponse(std::string text) override;

private:
    LostConnection describe(std::error_code error) const override;
};

class TCPClient final : public TableClient {
public:
    // Throws a std::runtime_error when the CA certificate is missing or unusable.
    explicit TCPClient(std::uint16_t port = kGamePort);

    void connect(const std::string& host) override;

private:
    LostConnection describe(std::error_code error) const override;

    std::uint16_t port_;
    std::shared_ptr<TlsTrust> trust_;
};

}  // namespace net
