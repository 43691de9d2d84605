// Listening, the greeting, and who gets a seat.
#include "net/join.h"

#include <openssl/ssl.h>

#include <atomic>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>

#include "base/files.h"
#include "net/game_session.h"
#include "net/lobby.h"
#include "net/served_game.h"
#include "support/trace_capture.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes the name as raw JSON, quotes included, so that a test can also pass a number or escapes.
// The unknown member "extra" and the unusual order must not disturb a good join.
std::string join_as(const std::string& json_name) {
    return R"({"room":"default","extra":[1],"type":"join","name":)" + json_name + "}";
}

// For texts of several characters, which the constructor of std::string can't repeat.
std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Both replies are compared byte for byte and have no line end, so they fit the network transport
// and not the local one.
const std::string kTaken = R"({"type":"error","message":"This name is taken at this table."})";
const std::string kUnfit = R"({"type":"error","message":"This name can't be used at this table."})";

// As the contents of a JSON string.
std::string in_json(std::string_view name) {
    std::string json;
    for (const char character : name) {
        if (character == '"' || character == '\\') json += '\\';
        // Plain char may be signed, and then a byte of UTF-8 such as 0xC3 would be negative and
        // count as a control. Cast, it is 195 and passes unchanged.
        if (static_cast<unsigned char>(character) >= 0x20) {
            json += character;
        } else {
            json += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
    }
    return json;
}

// The peer has not read its greeting yet: join does that, so the first read here gets the reply
// and the second the closing. Taking the peer by value drops its connection at the end.
void expect_refused(Peer peer, const std::string& name, const std::string& reply) {
    peer.join(in_json(name));
    EXPECT_EQ(peer.read(), reply) << base::escaped(name);
    EXPECT_EQ(peer.read(), "") << base::escaped(name);
}

TEST(Join, GivesTheName) {
    // A line end after the JSON is allowed, and the escaped quotes come back as plain ones.
    EXPECT_EQ(net::read_join(join_as(R"("山田 \"%\"")") + "\n", "default"), "山田 \"%\"");
    // The longest name that passes: 198 letters and two quotes make 200 bytes. One letter more is
    // refused in the next test.
    EXPECT_EQ(net::read_join(join_as('"' + repeated("x", 198) + '"'), "default").size(), 198u);
}

TEST(Join, SaysWhyItIsRefused) {
    const char* expected = R"(Expected e.g. {"type":"join","name":"noname","room":"default"})";
    // The cases run from unreadable text, over members that are missing or of the wrong type, to a
    // wrong room and a name that can't be kept. The length is that of the JSON form: 34 escapes of
    // six bytes and two quotes make 206, though the name itself has only 34 bytes. The 100,000
    // brackets must end in this message too, and not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"garbage", expected},
        {"[]", expected},
        {repeated("[", 100'000), expected},
        {R"({"type":"hello","name":"a","room":"default"})", expected},
        {R"({"type":"join","room":"default"})", expected},
        {R"({"type":"join","name":"a"})", expected},
        {join_as("7"), expected},
        {R"({"type":"join","name":"a","room":"other"})", "No such room. Available room: default"},
        {R"({"type":"join","name":"a","room":1})", "No such room"},
        {join_as(R"("Me\u0000too")"), "no NUL"},
        {join_as('"' + repeated("x", 199) + '"'), "200 bytes"},
        {join_as('"' + repeated(R"(\u0001)", 34) + '"'), "200 bytes"},
    };
    for (const auto& [text, reason] : cases) {
        // read_join reports by throwing, and the message is what the one who joins should learn,
        // so its text is part of the check.
        EXPECT_THAT([&] { net::read_join(text, "default"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
            << text.substr(0, 80);
    }
}

using Joining = OverEachTransport;
INSTANTIATE_TEST_SUITE_P(, Joining, kTransports, transport_name);

TEST_P(Joining, GreetsInTheTransportsOwnForm) {
    // Three different values, so that a swapped order in the greeting would show.
    ServedGame game(GetParam(), {.game_type = 2, .aka_ari = 1, .time_limit = 15});
    const std::string hello = R"({"type":"hello","protocol":"mjsonp","protocol_version":3)";
    // Over the network the greeting carries the settings and no line end; locally it has the line
    // end and no settings.
    EXPECT_EQ(game.connect_peer().read(),
              hello + (game.network ? R"(,"settings":[2,1,15]})" : "}\n"));
}

TEST_P(Joining, SeatsOnlyTheFirstFourGoodJoins) {
    ServedGame game(GetParam());
    // Neither a connection that closes before joining nor one that asks for another room may use
    // up one of the four seats.
    game.connect_peer().close();
    Peer stranger = game.connect_peer();
    stranger.join("Stranger", "other");
    // The wrong room gets no explanation, just the closing.
    EXPECT_EQ(stranger.read(), "");

    Peer first = game.seat_host("A");
    game.seat_discarders({"B", "C", "D"});
    // A late connection is still greeted, and told that the table is full only after it has
    // joined.
    Peer fifth = game.connect_peer();
    fifth.join("E");
    EXPECT_EQ(fifth.read(), R"({"type":"error","message":"The room is busy. )" +
                                std::string(game.network ? "Quantity of players is enough.\"}"
                                                         : "Retry after a while.\"}\n"));
    EXPECT_THAT(game.server->player_names(), ElementsAre("A", "B", "C", "D"));

    // The host is a bare peer, so the test itself has to play its seat to the end.
    play_until(first, of_type("end_game"));
    first.close();
    EXPECT_TRUE(game.finishes());
}

// The server is started, and the table connects, while a peer joins again and again.
TEST(Lobby, APeerThatKeepsJoiningNeverTakesTheHostsSeat) {
    // Port 0 lets the system pick a free port. This server is gone at the end of the statement, so
    // the number is known before the real server exists and the rogue can start knocking early.
    const std::uint16_t port = TCPActiveGameServer::create(0, {})->port();
    const TraceCapture trace;
    std::atomic<bool> stopping = false;
    std::atomic<int> joins = 0;
    std::jthread rogue([&] {
        // Keeps the connections open, since a guest that leaves would no longer compete for a
        // seat.
        std::vector<Peer> joined;
        while (!stopping) {
            try {
                joined.push_back(Peer::over_tls(port));
                // The names count up from Rogue0, as joins rises after each join that was sent.
                joined.back().join(fmt::format("Rogue{}", joins.load()));
                ++joins;
            } catch (const std::exception&) {
                continue;  // nobody listens yet, or any more
            }
        }
    });

    // Were a peer seated first, the table would hear of the game once the peers had been replaced.
    ServerSettings settings = quick_game();
    settings.time_limit = 1;
    const auto server = TCPActiveGameServer::create(port, settings);
    server->start();
    while (joins == 0) std::this_thread::yield();
    // Connects only after at least one rogue has sent its join, which is the order that the test
    // is about.
    net::TCPClient table(port);
    table.connect(net::kThisDevice);
    // The discarder answers the hello with the join, under the name Me.
    table.sendResponse(Discarder("Me")(play_until(table, of_type("hello"))).to_json());
    // Stops at an error as well, so that a table that was refused fails the test instead of
    // hanging it.
    const Action start = play_until(table, [](const Action& message) {
        return message.is("start_game") || message.is("error");
    });
    // Must come before the ASSERT below: leaving the test early would make the jthread's
    // destructor wait for a loop that nobody stops.
    stopping = true;
    server->stop();

    // Proves that a rogue really was waiting before the host sat down; without that the seating
    // below would show nothing.
    EXPECT_NE(trace.text().find("Rogue0 waits for the host"), std::string::npos);
    ASSERT_TRUE(start.is("start_game")) << start.to_json();
    EXPECT_THAT(start.names.value(),
                ElementsAre("Me", testing::StartsWith("Rogue"), testing::StartsWith("Rogue"),
                            testing::StartsWith("Rogue")));
}

TEST(Lobby, RefusesANameThatIsTakenOrReservedAndSeatsTheOthers) {
    ServedGame game(GameVenue::Network);
    // A guest that comes before the host isn't answered at once. It is refused as soon as the host
    // takes the name it asked for.
    Peer early = game.connect_peer();
    early.join("Me");
    Peer host = game.seat_host("Me");
    EXPECT_EQ(early.read(), kTaken);
    EXPECT_EQ(early.read(), "");

    Peer ann = game.seat_peer("Ann");
    // Two names that are seated and two of computer players, which are reserved even when no such
    // player sits at the table.
    for (const char* name : {"Me", "Ann", "SI1", "SUO3"}) {
        Peer impostor = game.connect_peer();
        impostor.join(name);
        EXPECT_EQ(impostor.read(), kTaken) << name;
        EXPECT_EQ(impostor.read(), "") << name;
    }
    Peer bob = game.seat_peer("Bob");
    // The same SI1 that was refused to a guest is allowed to a player of this device.
    game.seat_discarders({"SI1"});
    EXPECT_THAT(game.server->player_names(), ElementsAre("Me", "Ann", "Bob", "SI1"));
}

// Each of them draws like a seated name or a computer player's, or draws what no name should.
TEST(Lobby, RefusesNamesThatPassForOthersOrCantBeShown) {
    const TraceCapture trace;
    ServedGame game(GameVenue::Network);
    Peer host = game.seat_host("Hostuser");
    Peer muller = game.seat_peer("Müller");
    // The replies are references to the two constants above, which outlive the table. Unfit covers
    // what can't be shown, taken what looks like a seated or reserved name; a hidden character
    // makes a name unfit even if it resembles another one.
    const std::pair<std::string, const std::string&> refused[] = {
        {"Host\u200duser", kUnfit},
        {" Hostuser", kTaken},
        {"SUO1 ", kTaken},
        {"SUO1\u00a0", kTaken},
        {"SU\u200bO1", kUnfit},
        {"ＳＵＯ１", kTaken},
        {"Mu\u0308ller", kTaken},
        {"a\nb\nc\nd\ne\nf", kUnfit},
        {"\x1b]0;pwned\x07\x1b[2J", kUnfit},
        {"", kUnfit},
        {"   ", kUnfit},
        {std::string(200, 'x'), kUnfit},
        {"hOSTUSER", kTaken},
        {"\u0405I2", kTaken},  // a Cyrillic S and a capital i, for the computer player SI2
        {"\u3164", kUnfit},    // a Hangul filler, which draws nothing
        {"Carl\u202e", kUnfit},
        {"Carl Carla", kUnfit},  // ten characters
    };
    for (const auto& [name, reply] : refused) expect_refused(game.connect_peer(), name, reply);

    // Sends the control bytes bare instead of inside a join, which gets no reply at all.
    Peer raw = game.connect_peer();
    raw.read();
    raw.say("\x1b]0;pwned\x07\x1b[2J");
    EXPECT_EQ(raw.read(), "");

    // Carl is free although Carl with a hidden character was refused before: a refused name isn't
    // kept.
    Peer carl = game.seat_peer("Carl");
    Peer omega = game.seat_peer("Ωmega");
    EXPECT_THAT(game.server->player_names(), ElementsAre("Hostuser", "Müller", "Carl", "Ωmega"));
    const std::string traced = trace.text();
    // What peers sent may reach the trace only in escaped form. The second check makes sure that
    // it was traced at all, or the first would prove nothing.
    EXPECT_EQ(traced.find('\x1b'), std::string::npos);
    EXPECT_NE(traced.find(R"(\x1b]0;pwned\x07\x1b[2J)"), std::string::npos);
}

// Until the host sits its name is free, but not those of the computer players and early guests.
// An emoji and a combining accent are only unusual.
TEST(Lobby, HoldsTheGuestsWhoComeBeforeTheHostToTheSameNames) {
    ServedGame game(GameVenue::Network);
    Peer yamada = game.connect_peer();
    yamada.join("山田");
    Peer alike_host = game.connect_peer();
    // Nobody knows the host's name yet, so its full-width double is left waiting until the host
    // sits down.
    alike_host.join(in_json("ＨＯＳＴＵＳＥＲ"));
    // Refused at once, as a guest who waits already holds this name; the wide blank at its end
    // makes no difference.
    expect_refused(game.connect_peer(), "山田\u3000", kTaken);
    expect_refused(game.connect_peer(), "ѕuо1", kTaken);  // a Cyrillic s and o
    expect_refused(game.connect_peer(), "Carl\u2060", kUnfit);
    Peer worker = game.connect_peer();
    worker.join("👩🏽‍💻");  // a joiner between an emoji and another

    Peer host = game.seat_host("Hostuser");
    EXPECT_EQ(alike_host.read(), kTaken);
    Peer zoe = game.connect_peer();
    zoe.join(in_json("Zoe\u0308"));
    // Guests are seated on the server's side at some time after join has returned, so the list is
    // polled.
    run_until([&] { return game.server->player_names().size() == 4; });
    // The host first, then the guests as they came, each with the very bytes it sent: the accent
    // stays a character of its own.
    EXPECT_THAT(game.server->player_names(),
                ElementsAre("Hostuser", "山田", "👩🏽‍💻", "Zoe\u0308"));
}

// Those were stored before names were held to this, and a computer player's may look the same.
TEST(Lobby, SeatsThisDevicesOwnPlayersUnderTheNamesTheyHave) {
    ServedGame game(GameVenue::Network);
    // Full-width letters and a hidden blank would be refused twice over if a guest had sent them.
    Peer host = game.seat_host(in_json("ＳＵＯ１\u200b"));
    game.seat_discarders({"SUO1", "SUO2"});
    EXPECT_THAT(game.server->player_names(), ElementsAre("ＳＵＯ１\u200b", "SUO1", "SUO2"));
}

TEST(Lobby, WaitsForTheEndOfALocalJoinsLine) {
    ServedGame game(GameVenue::Local);
    Peer slow = game.connect_peer();
    slow.read();
    // Written with write because say would add the line end. Until it comes, the join is
    // incomplete, even though its JSON is whole.
    slow.write(join_as(R"("Slow")"));
    // Quick sits down in the meantime, which shows that a half-sent join neither takes a seat nor
    // holds up others.
    game.seat_discarders({"Quick"});
    slow.write("\n");
    run_until([&] { return game.server->player_names().size() == 2; });
    EXPECT_THAT(game.server->player_names(), ElementsAre("Quick", "Slow"));
}

TEST(Lobby, FourOfTheLongestNamesFitIntoOneRead) {
    ServedGame game(GameVenue::Network);
    std::vector<std::string> longest;
    // 197 letters and one more make 198, the most that a join allows. The names differ in the last
    // byte alone, so one that was cut short would not compare equal.
    for (const char last : {'a', 'b', 'c', 'd'}) longest.push_back(std::string(197, 'x') + last);
    const auto client = game.seat_table_client(longest[0]);
    game.seat_discarders({longest[1], longest[2], longest[3]});
    // Takes the first message that comes, whatever it is, so the four names have to be in it
    // complete.
    EXPECT_EQ(play_until(*client, [](auto&) { return true; }).names, longest);
}

using Clock = std::chrono::steady_clock;

// The real listener, whose first two accepts fail. Really running out of descriptors would also
// break UBSan, which needs a pipe for its checks.
class ShortOfDescriptors : public net::Listener {
public:
    // The real socket is opened right away, so peers can connect and queue up even while accept
    // fails.
    ShortOfDescriptors(net::IoThread& io, std::vector<Clock::time_point>& failures)
        : real_(net::listen_locally(io, "vanox")), failures_(failures) {}

    void accept(Accepted accepted) override {
        // The recorded failures double as the counter: two of them, and from then on the real
        // listener takes over.
        if (failures_.size() == 2) return real_->accept(std::move(accepted));
        failures_.push_back(Clock::now());
        // Reports the error through the handler, as a failed accept would, with no connection to
        // go with it.
        accepted(std::make_error_code(std::errc::too_many_files_open), nullptr);
    }
    std::string_view address_kind() const override { return real_->address_kind(); }
    std::string address() const override { return real_->address(); }

private:
    std::unique_ptr<net::Listener> real_;
    // Belongs to the test, which has to keep it for as long as the lobby lives.
    std::vector<Clock::time_point>& failures_;
};

TEST(Lobby, BacksOffWhileAcceptFailsAndThenGoesOn) {
    std::vector<Clock::time_point> failures;
    const ServerSettings settings;
    Lobby lobby(
        settings,
        [&](net::IoThread& io) { return std::make_unique<ShortOfDescriptors>(io, failures); },
        make_session<UDSActiveGameSession>);
    // Connects before the lobby is started, so it already waits in the queue when the first accept
    // fails.
    Peer peer = Peer::local();
    lobby.start();

    EXPECT_THAT(peer.read(), HasSubstr("hello"));
    // Stopped before the times are read, because the lobby's thread writes them.
    lobby.stop();
    // Trying again at once would keep a processor busy for as long as descriptors are short.
    EXPECT_GE(failures.at(1) - failures.at(0), std::chrono::milliseconds(100));
}

TEST(Server, SaysWhyItCannotStart) {
    // Kept in a variable so that its port stays occupied for the second server.
    const auto first = TCPActiveGameServer::create(0, {});
    EXPECT_THAT([&] { TCPActiveGameServer::create(first->port(), {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("in use")));

    using net::TlsKeys;
    // Spoils one part at a time and leaves the others as packaged, so the error has to name the
    // step that failed.
    for (const auto& [part, step] :
         {std::pair{&TlsKeys::certificate_chain, "use_certificate_chain"},
          std::pair{&TlsKeys::private_key, "use_private_key"},
          std::pair{&TlsKeys::dh_parameters, "use_tmp_dh"}}) {
        TlsKeys keys = TlsKeys::from_package();
        keys.*part = "not PEM";
        EXPECT_THAT([&] { TCPActiveGameServer::create(0, {}, keys); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(step)));
    }
}

TEST(Server, ListensInAFolderTooDeepForASocketAddress) {
    // 120 characters in the folder's name alone exceed what a socket address holds, which is 108
    // bytes on Linux.
    base::setWritableFolder(base::writableFolder() / std::string(120, 'd'));
    ServedGame game(GameVenue::Local);
    game.seat_discarders({"A"});
    // The URL still shows the full folder, of whose long name the last letters are compared.
    EXPECT_THAT(game.server->server_url(), testing::EndsWith("dd/vanox/default"));
}

TEST(Server, PrivateKeyIsForItsOwnerOnly) {
    using std::filesystem::perms;
    // Compares all the permission bits, so a single one for the group or for others fails the
    // test.
    EXPECT_EQ(std::filesystem::status(base::fullPath("server.key")).permissions(),
              perms::owner_read | perms::owner_write);
}

// An older client's handshake shows what the server's TLS library was told to leave out.
TEST(Server, KeepsTheProtectionsOfItsTlsLibraryOn) {
    namespace asio = boost::asio;
    const auto server = TCPActiveGameServer::create(0, {});
    server->start();
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), server->port()});
    // Speaks TLS 1.2 at most, because the extended master secret asked for below is an extension
    // of that version and older ones; TLS 1.3 has no use for it.
    asio::ssl::context older(asio::ssl::context::tlsv12_client);
    asio::ssl::stream<asio::ip::tcp::socket&> stream(socket, older);
    stream.handshake(asio::ssl::stream_base::client);
    // Without it, a man in the middle can splice two connections' secrets together.
    EXPECT_EQ(SSL_get_extms_support(stream.native_handle()), 1);
}

}  // namespace
