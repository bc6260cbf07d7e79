#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/Prelude.h"

namespace app {

/// What a message adds after a written name that seems a slip for one that exists: `, perhaps a slip for "position"`,
/// or that the two differ only in capitals, which count on every system. Empty when it is near none of them.
std::string SlipNote(std::string_view written, std::span<const std::string_view> names);

/// The same for a path of objects, with `names` those that its last step could take. That name may also lack a word
/// of the meant one: "Guard" for "Night Guard", when only one of the names holds it whole between spaces.
std::string ObjectSlipNote(std::string_view path, std::span<const std::string_view> names);

/// The same for a name that differs from the meant one only in capitals.
std::string CapitalsNote(std::string_view meant);

/// The names for a message, cut short after `shownCount` of them with how many more there are.
std::string ShortList(std::span<const std::string_view> names, std::size_t shownCount = 8);

}  // namespace app
