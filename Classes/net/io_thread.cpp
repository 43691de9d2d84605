/*
 * Runs an Asio context on one thread of its own. Handlers posted from other threads queue in the
 * context and run one at a time, until stop() halts the context and joins the thread.
 */
#include "net/io_thread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <thread>

#include "base/trace.h"

namespace net {
namespace asio = boost::asio;

namespace {

// One failing handler costs one connection, not the process.
void run(asio::io_context& context) {
    // An exception leaves run() without stopping the context, so the loop can simply enter it
    // again. stop() ends the loop.
    while (!context.stopped()) {
        try {
            context.run();
        } catch (const std::exception& error) {
            base::trace("Exception in thread: {}", error.what());
        }
    }
}

}  // namespace

struct IoThread::State {
    asio::io_context context{1};
    // Keeps run() from returning while no handler is pending. The context is declared first
    // because the guard is made from it.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::thread thread;
};

IoThread::IoThread() : state_(std::make_unique<State>()) {}

IoThread::~IoThread() {
    stop();
}

void IoThread::start() {
    if (!state_->thread.joinable()) state_->thread = std::thread(run, std::ref(state_->context));
}

void IoThread::stop() {
    // The context must stop before the join, or the work guard would keep the thread running. It
    // is not restarted, so a later start() runs no handlers.
    state_->context.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

void IoThread::post(std::function<void()> handler) {
    asio::post(state_->context, std::move(handler));
}

void IoThread::post_after(std::chrono::milliseconds delay, std::function<void()> handler) {
    const auto timer = std::make_shared<asio::steady_timer>(state_->context, delay);
    // The handler holds the timer, whose destruction would cancel the wait.
    timer->async_wait([timer, handler = std::move(handler)](auto) { handler(); });
}

asio::io_context& IoThread::context() {
    return state_->context;
}

}  // namespace net
