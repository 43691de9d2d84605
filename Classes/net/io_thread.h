// An Asio I/O context with the one thread that runs it. Sockets made on it must not outlive it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace net {

class IoThread {
public:
    IoThread();
    // Stops the thread, and drops the handlers that have not run.
    ~IoThread();

    // Does nothing when the thread runs already.
    void start();
    // Returns when the thread has ended; no handler runs afterwards. Not for the thread itself.
    void stop();

    // Any thread may call these two.
    void post(std::function<void()> handler);
    void post_after(std::chrono::milliseconds delay, std::function<void()> handler);

    boost::asio::io_context& context();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace net
