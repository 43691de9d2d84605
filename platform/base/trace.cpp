#include "base/trace.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace base {
namespace {

struct Log {
    std::mutex mutex;
    TraceSink sink;
};

// Never destroyed: the destructors of other statics still trace.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

}  // namespace

void setTraceSink(TraceSink sink) {
    const std::lock_guard lock(theLog().mutex);
    detail::tracing = static_cast<bool>(sink);
    theLog().sink = std::move(sink);
}

void traceToStandardOutput(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void detail::writeTrace(fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    if (line.ends_with('\n')) line.pop_back();

    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) theLog().sink(line);
}

void detail::writeWarning(fmt::string_view format, fmt::format_args args) {
    std::fprintf(stderr, "vantorel: %s\n", fmt::vformat(format, args).c_str());
}

}  // namespace base
