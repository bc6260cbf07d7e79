#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Main thread only. Lines go to standard error, and to whoever listens.
namespace Log {

/// A longer line is cut, since what it quotes may be of any length.
inline constexpr std::size_t MaxLineBytes = 999;  ///< its line break included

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

/// What went wrong, in the program's own words: the message of an error that it raised itself, and a plain account of
/// one that the standard library or another library raised, whose own text speaks of their insides.
std::string Explained(const std::exception& error);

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
