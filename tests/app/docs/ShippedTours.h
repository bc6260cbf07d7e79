#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/TestApp.h"

namespace app {

/// A tour's steps up to its first picture or its first gesture: the view that it starts from.
std::string Opening(const std::filesystem::path& tour);

/// As the tests play a tour: `ar*.tour` in the classroom, `phone*.tour` as a phone without AR.
TestAppOptions OptionsFor(const std::string& tourName, const engine::Vector2Int& size);

}  // namespace app
