// The trail that a crash report would carry. The desktop sends nothing: it goes to the log.
#pragma once

#include <string_view>

#include "base/trace.h"

namespace services::crash_reports {

inline void initialize() {
    base::trace("crash reports: kept in this log only");
}

inline void breadcrumb(std::string_view text) {
    base::trace("breadcrumb: {}", text);
}

template <typename Value>
void setCustomKey(std::string_view key, const Value& value) {
    base::trace("custom key: {} = {}", key, value);
}

}  // namespace services::crash_reports
