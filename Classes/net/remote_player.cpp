/*
 * Puts each view to a client as JSON and turns the text that comes back into an Action, blocking
 * the game thread meanwhile. exchange() is the common round trip, and the two kinds of seat differ
 * in how they treat its failures. For TCPPlayer, ask() returns an empty optional for a late,
 * broken or refused answer, and replacePlayer() then seats a LocalTsumogiri that answers instead.
 * UDSPlayer waits without a limit and lets errors out to its caller.
 */
#include "net/remote_player.h"

#include <cmath>

#include "base/current_error.h"
#include "base/trace.h"
#include "game/action_type.h"
#include "game/game.h"
#include "game/local_tsumogiri.h"
#include "net/one_line.h"

namespace mahjong {
namespace {

using Outcome = SeatLink::Outcome;

constexpr std::chrono::milliseconds kPausePerSpeedStep{50};

}  // namespace

RemotePlayer::RemotePlayer(SeatLink link, std::string player_name) : link_(std::move(link)) {
    name = std::move(player_name);
}

void RemotePlayer::send(const Action& view, SeatLink::Expect expect) {
    std::string json = view.to_json();
    base::trace("server -> player {0}\t{1}", id, json);
    link_.send(std::move(json), expect);
}

SeatLink::Reply RemotePlayer::exchange(const Action& view, Limit limit) {
    // The first pause runs while the client can already think, and the limit counts only from its
    // end: at speed 3 with a limit of 22 s, an answer may take 22.15 s. One that comes during the
    // pause waits in the mailbox.
    const auto pause = game.lock()->game_speed * kPausePerSpeedStep;
    send(view, SeatLink::Expect::Answer);
    link_.pause(pause);
    SeatLink::Reply reply = link_.await(limit);
    if (reply.outcome == Outcome::Stopped && !view.is("end_game")) throw ServerStopped();
    link_.pause(pause);
    return reply;
}

void RemotePlayer::tell(const Action& view, Limit limit) {
    send(view, SeatLink::Expect::Nothing);
    // The outcome is dropped, be it a failure or a stop; the wait only gives the write its time.
    link_.await(limit);
}

Action RemotePlayer::read_answer(const std::string& text) const {
    base::trace("server <- player {0}\t{1}", id, base::escaped(text));
    Action answer;
    try {
        answer = Action::from_json(text);
    } catch (...) {
        throw std::runtime_error(base::current_error());
    }
    if (!answer.type) throw std::runtime_error("The answer is no message with a type");
    return answer;
}

Action RemotePlayer::disconnected() const {
    base::trace("server :  Player {0} has disconnected.", id);
    return none_action();
}

std::chrono::seconds TCPPlayer::answer_deadline(int time_limit) {
    // A turn of 15 s gives 19.5, rounded to 20, plus 2: 22 s.
    return std::chrono::seconds(std::lround(time_limit * 1.3) + 2);
}

Action TCPPlayer::respond_to_action(const Action& view) {
    const auto deadline = answer_deadline(game.lock()->time_limit);
    if (view.is("end_game")) {
        // Nobody is replaced now: the seats that have had "end_game" would not answer the news.
        tell(view, deadline);
        return disconnected();
    }
    std::optional<Action> answer = ask(view, deadline);
    return answer ? std::move(*answer) : replacePlayer(view);
}

std::optional<Action> TCPPlayer::ask(const Action& view, std::chrono::seconds deadline) {
    // This stays outside the try: ServerStopped is a runtime_error too, and caught below it would
    // pass for a disconnection and bring in a substitute.
    const SeatLink::Reply reply = exchange(view, deadline);
    if (reply.outcome == Outcome::TimedOut) {
        base::trace("wait_for tree");
        return std::nullopt;
    }
    std::optional<Action> answer;
    try {
        // A system_error is a runtime_error, so a failed write or read ends in the same catch as
        // an unreadable answer.
        if (reply.error) throw std::system_error(reply.error);
        base::trace("After async_write\nAfter async_read_some");
        answer = read_answer(reply.text);
    } catch (const std::runtime_error& error) {
        base::trace("DISCONNECT: {}", base::escaped(error.what()));
        return std::nullopt;
    }
    if (guest_ && !keeps_the_rules(view, *answer)) return std::nullopt;
    return answer;
}

// As the referee will check it once all four have answered, where a fault ends the game.
bool TCPPlayer::keeps_the_rules(const Action& view, const Action& answer) const {
    try {
        if (!view.is("replacement")) {
            game.lock()->validate_response(id, answer);
        } else if (!answer.is("none")) {
            throw std::runtime_error("Incorrect responce");
        }
        return true;
    } catch (const std::exception& refusal) {
        base::trace("{0}", base::escaped(refusal.what()));
        base::warn("The guest in seat {} is replaced for an answer against the rules: {}", id,
                   net::one_line(refusal.what()));
        return false;
    }
}

Action TCPPlayer::replacePlayer(const Action& view) {
    const std::shared_ptr<Game> referee = game.lock();
    const auto substitute = std::make_shared<LocalTsumogiri>("tsumogiri");
    // The swap comes first, so the loop below gives the news to the substitute and not to the
    // client that failed. If another remote seat fails on the news, its own respond_to_action()
    // runs a nested replacement before this loop goes on.
    referee->replace_player(id, substitute);

    const Action replacement = Action::Builder().type("replacement").actor(id).build();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // A copy, because this seat too may be replaced while it is asked.
        const std::shared_ptr<Player> player = referee->players[seat];
        if (!player->respond_to_action(replacement).is("none")) {
            throw std::runtime_error("Incorrect responce");
        }
    }

    // The view that the client left open is answered only now, after every seat has acknowledged
    // the replacement.
    Action answer = substitute->respond_to_action(view);
    if (referee->zon_responses) referee->zon_responses(replacement, referee->zlog);
    if (base::tracing())
        base::trace("action: {0}\nrresponce: {1}", view.to_json(), answer.to_json());
    return answer;
}

Action UDSPlayer::respond_to_action(const Action& view) {
    const SeatLink::Reply reply = exchange(view, std::nullopt);
    // A failed read is let through: without any text it counts as a client that has left, and
    // gives "none".
    if (reply.outcome == Outcome::WriteFailed && !view.is("end_game")) {
        throw std::system_error(reply.error);
    }
    // Closing the connection is how a client answers "end_game".
    const std::string line = reply.text.substr(0, reply.text.find('\n'));
    return line.empty() ? disconnected() : read_answer(line);
}

}  // namespace mahjong
