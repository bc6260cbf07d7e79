#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

/// An enumeration that counts up from 0 gets its words, for files and logs, from a function beside it:
///
///     constexpr auto NamesOf(PlaceOn) { return Names("Floor", "Wall"); }
constexpr auto Names(auto... names) {
    return std::array{std::string_view(names)...};
}

template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    return NamesOf(value).at(static_cast<std::size_t>(value));
}

}  // namespace engine
