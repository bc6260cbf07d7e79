#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Event.h"
#include "engine/core/Strings.h"

namespace engine::Log {
namespace {

Event<LogLevel, const std::string&> written;

std::string_view Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
    // A line may quote a name from a file or the command line: nothing in it may steer the terminal.
    std::fputs(fmt::format("{}{}\n", Tag(level), Shown(line, std::numeric_limits<int>::max())).c_str(), stderr);
    written.Raise(level, std::string(line));
}

Subscription Listen(std::function<void(LogLevel, const std::string&)> listener) {
    return written.Subscribe(std::move(listener));
}

void CurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("{}{}", ExceptionPrefix, exception.what()));
    } catch (...) {
        Error(fmt::format("{}of an unknown type", ExceptionPrefix));
    }
}

}  // namespace engine::Log
