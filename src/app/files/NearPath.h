#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/Prelude.h"

namespace app {

/// What an author meant by a path that leads to nothing, written as they would write it: the same path with each part
/// that is not found replaced by the name beside it that it seems a slip for (the same but for capitals, or one or two
/// characters away), and with "/" for a "\" between folders. None when it is near nothing that exists.
/// A relative path leads from the folder `from`, or from the current one when it is empty. Each folder is searched only
/// so far, as it may hold anything.
std::optional<std::string> NearPath(const std::filesystem::path& from, std::string_view written);

}  // namespace app
