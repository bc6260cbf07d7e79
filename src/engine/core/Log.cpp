#include "engine/core/Log.h"

#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "engine/core/Event.h"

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
    std::fputs(fmt::format("{}{}\n", Tag(level), line).c_str(), stderr);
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
