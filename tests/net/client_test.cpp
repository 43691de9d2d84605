// The clients' side: what they send, and how they take a server that fails them.
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "base/engine_thread.h"
#include "base/files.h"
#include "net/io_thread.h"
#include "net/served_game.h"
#include "siskin/client/tcp_siskin.h"
#include "support/trace_capture.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends one client the given messages on the local socket, each after the answer to the last.
class ScriptedServer {
public:
    // The accept handler is registered before the I/O thread starts, so a client can't be let in
    // while there is nothing to serve it.
    explicit ScriptedServer(std::vector<std::string> script) : script_(std::move(script)) {
        listener_->accept([this](auto, std::shared_ptr<net::Connection> connection) {
            connection_ = std::move(connection);
            send_next();
        });
        io_.start();
    }
    ~ScriptedServer() { io_.stop(); }

    // What the client has sent by the time it closes the connection.
    std::vector<std::string> answers() {
        // The I/O thread fills answers_ without a lock. It stores closed_ only after the last
        // push_back, so once the load here gives true the list is complete and may be read from
        // the test's thread.
        run_until([this] { return closed_.load(); });
        return answers_;
    }

private:
    // The number of answers so far picks the message to send. With four messages, the third answer
    // brings out script_[3], and the read after that has to fail: an answer to the last message
    // would make at() throw on the I/O thread.
    void send_next() {
        connection_->write(script_.at(answers_.size()), [this](auto) {
            connection_->read([this](std::error_code error, std::string answer) {
                if (error) return closed_.store(true);
                answers_.push_back(std::move(answer));
                send_next();
            });
        });
    }

    // Declared first because listen_locally needs it, and so destroyed after the listener and the
    // connection. The destructor has stopped the thread by then, so no callback runs while the
    // other members go.
    net::IoThread io_;
    std::unique_ptr<net::Listener> listener_ = net::listen_locally(io_, "vanox");
    std::shared_ptr<net::Connection> connection_;
    std::vector<std::string> script_;
    std::vector<std::string> answers_;
    std::atomic<bool> closed_ = false;
};

// Callers connect first and set the handler only here, so this relies on a loss being handed over
// even if the attempt failed before there was a handler.
net::LostConnection loss_of(net::NClient& client) {
    std::optional<net::LostConnection> loss;
    client.onConnectionLost([&](const net::LostConnection& lost) { loss = lost; });
    run_until([&] { return loss.has_value(); });
    return *loss;
}

TEST(ComputerClient, AnswersEveryMessageButTheLastAndThenLeaves) {
    ScriptedServer server({R"({"type":"hello"})", R"({"type":"replacement","actor":2})", "no JSON",
                           R"({"type":"end_game"})"});
    // The callback would answer anything with a join. The two "none" answers therefore come from
    // the client itself, which doesn't take the callback's word on a replacement or on text that
    // is no JSON.
    net::ComputerClient client(net::ComputerClient::local_game(),
                               [](auto&) { return Action{.type = "join", .name = "SI1"}; });
    client.connect();
    const std::string none = kNone + std::string("\n");
    EXPECT_THAT(server.answers(),
                ElementsAre("{\"type\":\"join\",\"name\":\"SI1\"}\n", none, none));
}

TEST(ComputerClient, LogsAnExceptionAndClosesItsSocket) {
    // The first message fails on its tile before the callback is asked, or else "confused" would
    // be logged for it too. The second can be read, so there it is the callback that throws.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"dahai","pai":"1x"})", "bad type"}, {R"({"type":"dahai"})", "confused"}};
    for (const auto& [message, complaint] : cases) {
        const TraceCapture trace;
        ScriptedServer server({message});
        net::ComputerClient client(net::ComputerClient::local_game(),
                                   [](auto&) -> Action { throw std::logic_error("confused"); });
        client.connect();
        // This also checks that the socket was closed, since answers() returns only after the
        // server's read has failed. The trace is looked at after that.
        EXPECT_THAT(server.answers(), testing::IsEmpty());
        EXPECT_THAT(trace.text(), HasSubstr(complaint));
    }
}

// A server that hangs up on its one client as soon as it has greeted it.
class HangingUpServer {
public:
    HangingUpServer() {
        listener_->accept([this](auto, std::shared_ptr<net::Connection> connection) {
            connection_ = std::move(connection);
            // The close waits for the write to complete, and the flag is set only after the close.
            // Whoever sees hung_up_ as true thus knows that the connection is already gone.
            connection_->write(R"({"type":"hello"})", [this](auto) {
                connection_->close();
                hung_up_.store(true);
            });
        });
        io_.start();
    }
    ~HangingUpServer() { io_.stop(); }

    // Called from the client's callback to hold its answer back until the server has hung up. The
    // server closes on its own I/O thread, so blocking the caller doesn't delay it.
    void wait() const {
        while (!hung_up_.load()) std::this_thread::yield();
    }

private:
    net::IoThread io_;
    std::unique_ptr<net::Listener> listener_ = net::listen_locally(io_, "vanox");
    std::shared_ptr<net::Connection> connection_;
    std::atomic<bool> hung_up_ = false;
};

void wait_for_trace(const TraceCapture& trace, std::string_view line) {
    run_until([&] { return trace.text().find(line) != std::string::npos; });
}

TEST(ComputerClient, LogsAFailedConnectOrWriteAndLeaves) {
    const TraceCapture trace;
    {
        // Nothing listens on the local socket yet, so this connect has to fail. The server below
        // must not be created before this block is over.
        net::ComputerClient nowhere(net::ComputerClient::local_game(),
                                    [](auto&) { return Action{.type = "none"}; });
        nowhere.connect();
        wait_for_trace(trace, "Connect failed: ");
    }
    const HangingUpServer server;
    net::ComputerClient client(net::ComputerClient::local_game(), [&](auto&) {
        // Without this wait the join could be written while the connection was still open, and the
        // write might succeed.
        server.wait();
        return Action{.type = "join", .name = "SUO1"};
    });
    client.connect();
    wait_for_trace(trace, "Write failed: ");
}

TEST(TableClient, ReportsAFailedConnect) {
    net::UDSClient local;
    local.connect("vanox");
    const net::LostConnection loss = loss_of(local);
    EXPECT_EQ(loss.text, "the game has been aborted on UDSClient");
    EXPECT_EQ(loss.title, "Error");

    // The server listens on IPv4 only, and while it does the port is nobody else's.
    const auto server = TCPActiveGameServer::create(0, {});
    net::TCPClient remote(server->port());
    remote.connect("::1");
    EXPECT_EQ(loss_of(remote).text, "the game has been aborted on TCPClient");
}

TEST(TableClient, ReportsAMessageThatItCannotRead) {
    ScriptedServer server({R"({"type":"tsumo","actor":"nobody"})"});
    net::UDSClient client;
    // Capturing starts before the connect because the message may arrive, and be complained about,
    // at any moment after it.
    testing::internal::CaptureStderr();
    client.connect("vanox");
    loss_of(client);
    // A message with a field of the wrong type ends the connection and never reaches the queue,
    // unlike the text that is no JSON in the next test.
    EXPECT_EQ(client.queueSize(), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Left the game at a message that can't be handled: "
                          R"(error reading field "actor")"));
}

// The table leaves the game at such a message as at any event that it can't read, and says why.
TEST(TableClient, HandsOverAMessageThatIsNoJsonWithTheParsersReason) {
    ScriptedServer server({"{\"type\":\"hello\x01\x1b[2J\"}"});
    net::UDSClient client;
    client.connect("vanox");
    run_until([&] { return client.queueSize() == 1; });
    Action taken;
    try {
        client.dequeue(taken);
        ADD_FAILURE() << "taken as " << taken.to_json();
    } catch (const std::runtime_error& error) {
        // Offset 14 is the \x01: the text up to the opening quote of the value takes offsets 0 to
        // 8, and "hello" takes 9 to 13.
        EXPECT_STREQ(error.what(),
                     "the message is not valid JSON: Invalid escape character in string. "
                     "(offset 14)");
    }
    // The dequeue that threw has still taken the message off the queue, so a caller who goes on
    // doesn't meet it again.
    EXPECT_EQ(client.queueSize(), 0);
}

TEST(TableClient, HoldsTheServerBackWhileItsRingIsFull) {
    constexpr int kFull = net::TableClient::kRingCapacity;
    std::vector<std::string> script;
    // Two more than the ring holds, numbered by id to show their order. If the capacity were 4,
    // there would be messages 0 to 5, with 4 and 5 left waiting at first.
    for (int i = 0; i < kFull + 2; ++i) script.push_back(Action{.id = i}.to_json());
    ScriptedServer server(script);
    net::UDSClient client;
    client.connect("vanox");
    // The server sends a message only after an answer to the one before, so the answers are given
    // in advance. The first message needs none, and these kFull + 1 answers release all the
    // others.
    for (int i = 0; i <= kFull; ++i) client.sendResponse(kNone);

    for (int i = 0; i < 2; ++i) {
        // In the second round the ring can be full again only if a message that was held back has
        // moved into the place freed by the first dequeue.
        run_until([&] { return client.queueSize() == kFull; });
        Action message;
        client.dequeue(message);
        EXPECT_EQ(message.id, i);
    }
}

using TableClients = OverEachTransport;
INSTANTIATE_TEST_SUITE_P(, TableClients, kTransports, transport_name);

TEST_P(TableClients, ReportAHostThatLeavesDuringThePlayersTurn) {
    ServedGame game(GetParam());
    auto client = game.seat_table_client("Me");
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    play_until(*client, of_type("tsumo"));
    game.server->stop();

    // The handler destroys the very client that is calling it, so the client must not touch its
    // own members after the call.
    client->onConnectionLost([&](auto&) { client.reset(); });
    client->sendResponse(kNone);
    run_until([&] { return !client; });
}

TEST_P(TableClients, ReportNothingOnceTheyAreDestroyed) {
    ServedGame game(GetParam());
    auto client = game.seat_table_client("Me");
    client->onConnectionLost([](auto&) { ADD_FAILURE() << "the client is gone"; });
    const TraceCapture trace;
    // The loop below only yields, and doesn't use run_until, so that the report of the loss stays
    // posted and undelivered until the client is gone.
    game.server->stop();
    while (trace.text().find("handling read") == std::string::npos) std::this_thread::yield();
    client.reset();
    // Exactly one function was waiting, which shows that the loss had been posted. It runs after
    // the client's end and must not call the handler.
    EXPECT_EQ(base::runPostedFunctions(), 1u);
}

// A host with a certificate of its own making, as another build has.
net::TlsKeys foreign_keys() {
    // The command writes to the working directory while the files are read from the writable
    // folder, so the two have to be the same. With -nodes the key is stored without a passphrase.
    EXPECT_EQ(std::system("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                          "-subj /CN=Other -keyout other.key -out other.crt 2>/dev/null"),
              0);
    return {base::readFile(base::writableFolder() / "other.crt"),
            base::readFile(base::writableFolder() / "other.key"), base::readFile("dh.pem")};
}

TEST(TableClient, RefusesAHostOfAnotherAuthorityUntilThatIsTrusted) {
    const net::TlsKeys keys = foreign_keys();
    const auto server = TCPActiveGameServer::create(0, {}, keys);
    server->start();

    net::TCPClient wary(server->port());
    wary.connect(net::kThisDevice);
    const net::LostConnection loss = loss_of(wary);
    EXPECT_THAT(loss.text, HasSubstr("does not trust the host's certificate"));
    EXPECT_THAT(loss.title, HasSubstr("certificate verify failed"));
    // No message of a refused host gets through, not even its greeting.
    EXPECT_EQ(wary.queueSize(), 0);

    // The usual authorities are kept and the foreign certificate is added to them. The stream is a
    // temporary, so the file is written and closed before the next statement.
    std::ofstream("ca.crt") << net::trusted_authorities() << keys.certificate_chain;
    // The search paths are changed only around the constructor, so it is there that the client has
    // to read ca.crt. A client that read it on connecting would refuse this host again.
    base::setSearchPaths({base::writableFolder()});
    net::TCPClient told(server->port());
    base::setSearchPaths(base::defaultSearchPaths());
    told.connect(net::kThisDevice);
    play_until(told, of_type("hello"));
}

TEST(ComputerClient, LogsAHandshakeWithAnUntrustedHostAndLeaves) {
    const auto server = TCPActiveGameServer::create(0, {}, foreign_keys());
    server->start();
    const TraceCapture trace;
    TCPSiskin client("SI1", "default", server->port());
    client.connect();
    wait_for_trace(trace, "Handshake failed: ");
    // The failed handshake leaves no trace at the table: the client never gets as far as sending
    // its name.
    EXPECT_THAT(server->player_names(), testing::IsEmpty());
}

}  // namespace
