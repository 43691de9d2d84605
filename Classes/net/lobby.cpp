#include "net/lobby.h"

#include <algorithm>

#include "base/trace.h"
#include "core/constants.h"
#include "net/game_session.h"
#include "net/player_name.h"

namespace mahjong {
namespace {

// What makes an accept fail, a lack of descriptors above all, does not pass at once.
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};

}  // namespace

Lobby::Lobby(const ServerSettings& settings, const Listen& listen, MakeSession make_session)
    : settings_(settings),
      make_session_(make_session),
      listener_(listen(io_)),
      address_(listener_->address()) {}

Lobby::~Lobby() {
    stop();
}

void Lobby::start() {
    io_.post([this] { accept_and_run(); });
    io_.start();
}

void Lobby::stop() {
    stopping_.request_stop();
    io_.stop();
}

std::string Lobby::url() const {
    return fmt::format("mjsonp://localhost:{0}/{1}", address_, settings_.room);
}

std::vector<std::string> Lobby::player_names() const {
    const std::lock_guard lock(names_mutex_);
    return names_;
}

void Lobby::accept_and_run() {
    base::trace("Listening on {} {}\nURL: {}", listener_->address_kind(), address_, url());
    listener_->accept(std::bind_front(&Lobby::handle_accept, this));
}

void Lobby::handle_accept(std::error_code error, std::shared_ptr<net::Connection> connection) {
    if (error) {
        base::trace("Accept failed: {}", error.message());
        return io_.post_after(kAcceptRetryDelay, [this] { accept_and_run(); });
    }
    base::trace("before accept_and_run");
    accept_and_run();
    base::trace("after accept_and_run\nbefore start_session");
    make_room_for_a_session();
    const auto session = make_session_(*this, std::move(connection));
    waiting_.push_back(session);
    session->start();
    base::trace("after start_session");
}

void Lobby::make_room_for_a_session() {
    std::erase_if(waiting_, [](const auto& session) { return session.expired(); });
    if (waiting_.size() < net::kMaxWaitingSessions) return;
    waiting_.front().lock()->close();
    waiting_.pop_front();
}

void Lobby::join(const std::shared_ptr<GameSession>& session, std::string name) {
    std::erase_if(waiting_, [&](const auto& waiting) { return waiting.lock() == session; });
    const bool own = session->is_own();
    if (!own && !net::can_be_shown(name)) return session->refuse_the_name(net::NameRefusal::Unfit);
    if (own || host_seated_) return admit(session, name, own);

    if (early_guests_.size() == SEAT_COUNT - 1) return session->refuse_as_busy();
    if (is_taken(name, false)) return session->refuse_the_name(net::NameRefusal::Taken);
    base::trace("{} waits for the host", name);
    early_guests_.push_back({session, std::move(name)});
}

void Lobby::admit(const std::shared_ptr<GameSession>& session, const std::string& name, bool own) {
    if (is_full()) return session->refuse_as_busy();
    if (is_taken(name, own)) return session->refuse_the_name(net::NameRefusal::Taken);
    seat(session->take_seat(name));
    // The first of this device's own clients is the host's table: the computer players come only
    // once somebody has a seat.
    if (!own || std::exchange(host_seated_, true)) return;
    for (const Guest& guest : std::exchange(early_guests_, {})) {
        admit(guest.session, guest.name, false);
    }
}

// The names of the computer players are reserved before they join, and the host's before the
// early guests are let in. This device's own players are named as they were stored, which may be
// before names were held to this, so they only have to differ from each other.
bool Lobby::is_taken(const std::string& name, bool own) const {
    if (own) return std::ranges::count(names_, name) > 0;
    const auto alike = [&](const std::string& other) { return net::same_player(name, other); };
    return std::ranges::any_of(names_, alike) || std::ranges::any_of(AI_NAMES, alike) ||
           std::ranges::any_of(early_guests_, alike, &Guest::name);
}

SeatLink Lobby::link(std::shared_ptr<net::Connection> connection) {
    return {io_, std::move(connection), stopping_.get_token()};
}

void Lobby::seat(std::shared_ptr<Player> player) {
    {
        const std::lock_guard lock(names_mutex_);
        names_.push_back(player->name);
    }
    players_.push_back(std::move(player));
    base::trace("Waiting for {0} more players…", SEAT_COUNT - players_.size());
    if (is_full()) on_full_(players_);
}

}  // namespace mahjong
