#include "app/files/SlipNote.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace app {

std::string SlipNote(std::string_view written, std::span<const std::string_view> names) {
    const auto nearest = NearMiss(written, names);
    if (!nearest) return "";
    if (EditDistance(written, *nearest, 0) == 0) return CapitalsNote(*nearest);
    return fmt::format(R"(, perhaps a slip for "{}")", Shown(*nearest));
}

std::string CapitalsNote(std::string_view meant) {
    return fmt::format(R"(, which differs from "{}" only in capitals; they count)", Shown(meant));
}

std::string ShortList(std::span<const std::string_view> names, std::size_t shownCount) {
    std::string list;
    for (const std::string_view name : names.first(std::min(shownCount, names.size()))) {
        list += fmt::format(R"({}"{}")", list.empty() ? "" : ", ", Shown(name));
    }
    if (names.size() > shownCount) {
        list += fmt::format(" and {} more", FormatGrouped(static_cast<long long>(names.size() - shownCount)));
    }
    return list;
}

}  // namespace app
