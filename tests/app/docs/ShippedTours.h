#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/TestApp.h"

namespace app {

/// A tour's steps up to its first picture or its first gesture: the view that it starts from.
std::string Opening(const std::filesystem::path& tour);

/// Lessons that do not yet stand clear of the classroom's walls and table, nor show whole the texts that their tours
/// cut at the screen's edge. Those checks are waived for them until they are moved; take a lesson off once it fits.
bool IsStillToFit(std::string_view lesson);

/// As the tests play a tour: `ar*.tour` in the classroom, `phone*.tour` as a phone without AR.
TestAppOptions OptionsFor(const std::string& tourName, const engine::Vector2Int& size);

}  // namespace app
