// Collects the trace lines written while it lives.
#pragma once

#include <mutex>
#include <string>

#include "base/trace.h"

namespace support {

// Takes the place of the current sink and leaves none set at the end. The lock lets lines arrive
// from other threads while text() copies them.
class TraceCapture {
public:
    TraceCapture() {
        base::setTraceSink([this](std::string_view line) {
            const std::lock_guard lock(mutex_);
            text_.append(line).push_back('\n');
        });
    }
    ~TraceCapture() { base::setTraceSink({}); }

    std::string text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace support
