#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Main thread only. Lines go to standard error, and to whoever listens.
namespace Log {

void Write(LogLevel level, std::string_view line);

inline void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

inline void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

inline void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

Subscription Listen(std::function<void(LogLevel, const std::string&)> listener);

/// How the error line of a callback's exception begins.
inline constexpr std::string_view ExceptionPrefix = "Exception in a callback: ";

/// Logs the exception that is being handled.
void CurrentException();

}  // namespace Log

/// Runs a callback; an exception out of it is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
