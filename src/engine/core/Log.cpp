#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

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
    // A line may quote a name from a file or the command line: nothing in it may steer the terminal or flood it.
    std::fputs((ShownLine(fmt::format("{}{}", Tag(level), line), MaxLineBytes - 1) + "\n").c_str(), stderr);
    written.Raise(level, std::string(line));
}

Subscription Listen(std::function<void(LogLevel, const std::string&)> listener) {
    return written.Subscribe(std::move(listener));
}

void CurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("{}{}", ExceptionPrefix, Explained(exception)));
    } catch (...) {
        Error(fmt::format("{}of an unknown type", ExceptionPrefix));
    }
}

namespace {

/// Errors that only a mistake in the program raises, since it checks what it is given first.
bool IsFault(const std::exception& error) {
    return !dynamic_cast<const std::runtime_error*>(&error) || dynamic_cast<const std::range_error*>(&error) ||
           dynamic_cast<const std::overflow_error*>(&error) || dynamic_cast<const std::underflow_error*>(&error) ||
           dynamic_cast<const fmt::format_error*>(&error);
}

}  // namespace

std::string Explained(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "the memory ran out";
    if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        const std::string path = failure->path1().string();
        return fmt::format("{}{}", path.empty() ? "" : ShownPath(path) + ": ", failure->code().message());
    }
    if (const auto* failure = dynamic_cast<const std::system_error*>(&error)) return failure->code().message();
    if (IsFault(error)) return "the program met a fault of its own; please report it, with what led to it";
    return error.what();
}

}  // namespace engine::Log
