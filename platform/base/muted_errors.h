// Drivers and libraries chatter on standard error, about every device that they try for instance.
// While this lives they go unheard, unless tracing is on. Only one may live at a time.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "base/trace.h"

namespace base {

class MutedErrors {
public:
    MutedErrors() : saved_(tracing() ? -1 : dup(STDERR_FILENO)) {
        if (saved_ < 0) return;
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace base
