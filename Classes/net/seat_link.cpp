/*
 * Lets the game thread block on operations that complete on the I/O thread. send() starts one, its
 * handlers put a single Reply in the mailbox, and await() takes it out, so each send() needs an
 * await() before the next. The handlers share ownership of the mailbox, and can therefore still
 * run after the link is gone.
 */
#include "net/seat_link.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace mahjong {

struct SeatLink::Mailbox {
    std::mutex mutex;
    std::condition_variable_any filled;
    std::optional<Reply> reply;

    void put(Reply value) {
        {
            const std::lock_guard lock(mutex);
            reply = std::move(value);
        }
        filled.notify_one();
    }
};

SeatLink::SeatLink(net::IoThread& io, std::shared_ptr<net::Connection> connection,
                   std::stop_token stop)
    : io_(io),
      connection_(std::move(connection)),
      stop_(std::move(stop)),
      mailbox_(std::make_shared<Mailbox>()) {}

void SeatLink::send(std::string message, Expect expect) {
    auto received = [mailbox = mailbox_](std::error_code error, std::string text) {
        mailbox->put({error ? Outcome::ReadFailed : Outcome::Done, error, std::move(text)});
    };
    auto written = [mailbox = mailbox_, connection = connection_, expect,
                    received](std::error_code error) {
        // Each exchange puts one reply, from whichever step is its last: a failed write starts no
        // read.
        if (error) return mailbox->put({Outcome::WriteFailed, error});
        if (expect == Expect::Nothing) return mailbox->put({Outcome::Done});
        connection->read(received);
    };
    // The connection is idle between exchanges, so the write can start here: waking the I/O thread
    // for it would take longer than the write does.
    connection_->write(std::move(message), std::move(written));
}

SeatLink::Reply SeatLink::await(std::optional<std::chrono::seconds> limit) {
    std::unique_lock lock(mailbox_->mutex);
    const auto filled = [this] { return mailbox_->reply.has_value(); };
    const bool answered = limit ? mailbox_->filled.wait_for(lock, stop_, *limit, filled)
                                : mailbox_->filled.wait(lock, stop_, filled);
    // A stop wins over a reply that is already there.
    if (stop_.stop_requested()) return {Outcome::Stopped};
    if (!answered) return {Outcome::TimedOut};
    // Emptied here, or the next await() would return this old reply at once.
    return *std::exchange(mailbox_->reply, std::nullopt);
}

void SeatLink::pause(std::chrono::milliseconds duration) {
    if (duration.count() <= 0) return;
    std::unique_lock lock(mailbox_->mutex);
    // The predicate is never true, so an arriving answer doesn't cut the pause short. The wait
    // releases the mutex, so put() can store that answer meanwhile.
    mailbox_->filled.wait_for(lock, stop_, duration, [] { return false; });
}

void SeatLink::close() {
    io_.post([connection = connection_] { connection->close(); });
}

}  // namespace mahjong
