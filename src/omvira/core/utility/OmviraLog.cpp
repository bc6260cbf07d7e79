/*
 * Puts the same prefix before each message and passes it to the engine's log at the matching
 * level, so the system's lines can be filtered.
 */
#include "omvira/core/utility/OmviraLog.h"

#include "engine/core/Log.h"

namespace omvira::OmviraLog {
namespace {

std::string Prefixed(std::string_view text) {
    return std::string("[Halvorn Omvira] ").append(text);
}

}  // namespace

void Info(std::string_view text) {
    Log::Info(Prefixed(text));
}

void Warning(std::string_view text) {
    Log::Warning(Prefixed(text));
}

void Error(std::string_view text) {
    Log::Error(Prefixed(text));
}

}  // namespace omvira::OmviraLog
