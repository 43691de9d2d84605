// Sound and graphics drivers complain on standard error about every device they try. While this
// lives they go unheard, unless tracing is on.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "base/trace.h"

namespace engine {

class MutedErrors {
public:
    MutedErrors() : saved_(base::tracing() ? -1 : dup(STDERR_FILENO)) {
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

}  // namespace engine
