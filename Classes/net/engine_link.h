// Lets an object's own threads post to the engine thread without outliving the object.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/engine_thread.h"

namespace net {

// The owner lives on the engine thread, and joins its other threads before it cuts or destroys
// the link.
class EngineLink {
public:
    void post(std::function<void()> function) const {
        base::runOnEngineThread([alive = std::weak_ptr(token_), function = std::move(function)] {
            if (!alive.expired()) function();
        });
    }

    // What was posted until now will not run.
    void cut() { token_ = std::make_shared<Token>(); }

private:
    struct Token {};
    std::shared_ptr<Token> token_ = std::make_shared<Token>();
};

}  // namespace net
