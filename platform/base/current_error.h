// The text of the exception that is being handled, for the handlers that must catch everything.
#pragma once

#include <exception>
#include <string>

namespace base {

inline std::string current_error() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const char* text) {
        return text;
    } catch (...) {
        return "Unknown failure occurred. Possible memory corruption";
    }
}

}  // namespace base
