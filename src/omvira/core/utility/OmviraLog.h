#pragma once

#include <string_view>

#include "omvira/Prelude.h"

/// The system's log lines, each behind the one prefix.
namespace omvira::OmviraLog {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace omvira::OmviraLog
