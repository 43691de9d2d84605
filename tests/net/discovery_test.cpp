/*
 * Checks how games are announced, found and looked up on the local network. The DiscoveryReplies
 * tests need no daemon: they call the DNS-SD callbacks directly with made-up arguments and examine
 * the DiscoveryState that these fill in. The Discovery tests start real operations and poll their
 * status, first with the daemon out of reach and then on two hosts. There one side announces and
 * serves a game while the other browses, looks up the address, joins, and waits for the game to
 * vanish.
 */
#include "net/discovery.h"

#include <cstdlib>
#include <future>
#include <optional>

#include "net/dns_sd_replies.h"
#include "net/served_game.h"
#include "support/two_hosts.h"

namespace {

using namespace net;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const Service kAkira{"Akira", "_vantorel._tcp.", "local."};

// Plays the daemon's part for one browse reply. The state travels as the callback's context
// pointer, and flags without kDNSServiceFlagsAdd mean that the service has gone.
void browsed(DiscoveryState& state, DNSServiceFlags flags, const Service& service, int error = 0) {
    browse_reply_(nullptr, flags, 1, error, service.name.c_str(), service.type.c_str(),
                  service.domain.c_str(), &state);
}

TEST(DiscoveryReplies, KeepOneServiceForEachName) {
    DiscoveryState state;
    const Service namesake{"Akira", kAkira.type, "elsewhere."};
    const Service aki{"Aki", kAkira.type, "local."};
    for (const Service& service : {kAkira, namesake, aki}) {
        browsed(state, kDNSServiceFlagsAdd, service);
    }
    // The namesake differs only in its domain, so its removal must leave the Akira of "local." in
    // the list.
    browsed(state, 0, namesake);
    EXPECT_THAT(state.services_, ElementsAre(aki, kAkira));
    browsed(state, 0, kAkira);
    // An error outweighs the Add flag: this reply must not bring Akira back.
    browsed(state, kDNSServiceFlagsAdd, kAkira, kDNSServiceErr_Unknown);
    EXPECT_THAT(state.services_, ElementsAre(aki));
}

TEST(DiscoveryReplies, ListOnlyTheGamesOfNamesThatPlayersCanHave) {
    // A look-alike can be shown, and so can a name that the daemon has told apart from another.
    const std::vector<std::string> listed = {"Akir\u0430", "Hostuser #2",     "Abcdefghi #12",
                                             "Ab #2 #3",   "👩🏽‍💻", "山田"};
    // Nine characters pass and ten don't, but a suffix such as " #12" isn't counted. In "Abcdefghi
    // #2a" the ending is no number, so the whole counts and is too long. A suffix doesn't excuse a
    // line break either, and the zero-width joiner that is fine within the emoji above is refused
    // between letters.
    const std::vector<std::string> hidden = {"a\nb\nc\nd\ne\nf", "Aki\u200dra", "Aki\u202era",
                                             "\x1b[2J",          "Abcdefghij",  "a\nb #2",
                                             "Abcdefghi #2a",    "\xff",        ""};
    DiscoveryState state;
    for (const auto& names : {listed, hidden}) {
        for (const std::string& name : names) {
            browsed(state, kDNSServiceFlagsAdd, {name, kAkira.type, kAkira.domain});
        }
    }
    std::vector<std::string> names;
    for (const Service& service : state.services_) names.push_back(service.name);
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(listed));
}

TEST(DiscoveryReplies, OnlyAnIpv4AddressEndsALookUp) {
    DiscoveryState state;
    const auto record = [&](std::uint16_t type, std::vector<std::uint8_t> data, int flags,
                            int error) {
        address_record_reply(nullptr, flags, 9999, error, "host.local.", type, kDNSServiceClass_IN,
                             data.size(), data.data(), 120, &state);
    };
    // None of these four replies may end the look-up: an IPv6 address, an address without the Add
    // flag, one of two bytes where IPv4 needs four, and an error.
    record(kDNSServiceType_AAAA, {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A},
           kDNSServiceFlagsAdd, 0);
    record(kDNSServiceType_A, {10, 0, 0, 1}, 0, 0);
    record(kDNSServiceType_A, {10, 0}, kDNSServiceFlagsAdd, 0);
    record(kDNSServiceType_A, {}, kDNSServiceFlagsAdd, kDNSServiceErr_NoSuchRecord);
    // The address is written out in full, so the last bytes 0x00 and 0x1A give 001A, and the
    // interface index 9999 follows as its scope.
    EXPECT_EQ(state.hostIpv6_, "FE80:0000:0000:0000:0000:0000:0000:001A%<9999>");
    EXPECT_FALSE(state.stopNow_);

    record(kDNSServiceType_A, {192, 168, 0, 7}, kDNSServiceFlagsAdd, 0);
    EXPECT_EQ(state.hostIpv4_, "192.168.0.7");
    EXPECT_TRUE(state.stopNow_);
}

TEST(DiscoveryReplies, ANameConflictIsReported) {
    DiscoveryState state;
    // The names are null here, so the reply has to be judged by its error code alone.
    reg_reply_(nullptr, 0, kDNSServiceErr_NameConflict, nullptr, nullptr, nullptr, &state);
    EXPECT_EQ(describe(state.status), "Name in use, please choose another");
}

TEST(DiscoveryReplies, TxtRecordsAndProtocolKeywords) {
    // Each string follows its length byte: three bytes "a b", an empty one that prints nothing,
    // then a backslash and a line break. The size 8 is given because the zero byte would otherwise
    // end the text.
    EXPECT_EQ(ShowTXTRecord(std::string_view("\3a b\0\2\\\n", 8)), R"( a\ b \\\\\\x0A)");
    // The second length byte promises five bytes where only two are left.
    EXPECT_EQ(ShowTXTRecord("\1x\5yz"), " x<< invalid data >>");
    // Keywords are matched in either case and their bits combined: 1 for IPv4 and 2 for IPv6 give
    // 3, and 0x10 for UDP with 0x20 for TCP gives 0x30.
    EXPECT_EQ(GetProtocol("V4v6"), 3);
    EXPECT_EQ(GetProtocol("tcpudp"), 0x30);
    EXPECT_EQ(GetProtocol("17"), 17);
    EXPECT_EQ(GetProtocol("other"), 0);
}

DiscoveryStatus outcome_of(const auto& operation) {
    run_until([&] { return operation.status() != DiscoveryStatus::Running; });
    return operation.status();
}

TEST(Discovery, IsUnavailableWithoutADaemon) {
    // This has to precede the operations, which would otherwise reach a daemon that runs on this
    // machine.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    EXPECT_EQ(outcome_of(ServiceAnnouncement("Akira")), DiscoveryStatus::Unavailable);
    EXPECT_EQ(outcome_of(ServiceBrowser()), DiscoveryStatus::Unavailable);
    EXPECT_EQ(outcome_of(HostLookup(kAkira)), DiscoveryStatus::Unavailable);
}

// 66 bytes, which is more than an instance name holds. A guest lists no game of such a name.
const std::string kLongName = "あいうえおかきくけこさしすせそたちつてとなに";

void be_the_host() {
    const auto server = mahjong::TCPActiveGameServer::create(kGamePort, {});
    server->start();
    // Optional, so that the game can be withdrawn while the server goes on running.
    std::optional<ServiceAnnouncement> announcement("Akira");
    // Cut to fit, it is still announced.
    const ServiceAnnouncement long_one(kLongName);

    // The host's own seat comes first; a guest would wait for it.
    ComputerClient own(ComputerClient::hosted_game(kGamePort), Discarder("Akira"));
    own.connect();

    auto guest = std::async(std::launch::async, runThisTest, "on_guest");
    // Also ends when the guest's process has finished early, so that a guest that failed doesn't
    // leave the host waiting for its name.
    run_until([&] {
        return server->player_names().size() == 2 ||
               guest.wait_for(10ms) == std::future_status::ready;
    });
    EXPECT_THAT(server->player_names(), ElementsAre("Akira", "Guest"));
    EXPECT_EQ(announcement->status(), DiscoveryStatus::Running);
    EXPECT_EQ(long_one.status(), DiscoveryStatus::Running);
    // The guest waits for this withdrawal before it finishes, so asking for its result first would
    // leave both sides waiting for each other.
    announcement.reset();
    EXPECT_EQ(guest.get(), 0);
}

void be_the_guest() {
    const ServiceBrowser browser;
    run_until([&] { return !browser.services().empty(); });
    // The host announces its long name as well, and that one must not appear here.
    EXPECT_THAT(browser.services(), ElementsAre(kAkira));

    const HostLookup lookup(kAkira, 60s);
    ASSERT_EQ(outcome_of(lookup), DiscoveryStatus::Found);
    EXPECT_EQ(lookup.hostIpv4(), "10.77.0.1");
    TCPClient client;
    client.connect(lookup.hostIpv4());
    client.sendResponse(Discarder("Guest")(play_until(client, of_type("hello"))).to_json());

    // The host withdraws the game once this device has joined. A daemon keeps each record of a
    // withdrawn service for a second after the goodbye, on a timer of its own, so the browser may
    // drop the game a moment before a look-up stops finding it.
    run_until([&] { return !browser.services().contains(kAkira); });
    std::optional<HostLookup> too_late;
    run_until([&] {
        // Each round drops the last look-up and starts a new one. The limit is short because
        // failure is the result hoped for, whereas the look-up above had a whole minute to
        // succeed.
        too_late.emplace(kAkira, 300ms);
        return outcome_of(*too_late) == DiscoveryStatus::NotFound;
    });
    EXPECT_THAT(too_late->hostIpv4(), IsEmpty());
}

TEST(Discovery, AGuestFindsAndJoinsAHostThroughRealDaemons) {
    // The first run only starts the test again on two hosts. In that second run the host's side
    // launches the guest's.
    if (!isOnTwoHosts()) return runThisTestOnTwoHosts();
    std::getenv("VANTOREL_DEVICE") == std::string("host") ? be_the_host() : be_the_guest();
}

}  // namespace
