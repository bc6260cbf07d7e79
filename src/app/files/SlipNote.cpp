/*
 * Words the hints that error messages add after a name that was not found. `SlipNote` looks for a
 * near miss among the known names; `ObjectSlipNote` does so for the last name of a path, and then
 * tries `HolderOfWord`. Their notes begin with a comma, to follow the quoted name directly, and
 * are empty when there is nothing to suggest.
 */
#include "app/files/SlipNote.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace app {

std::string SlipNote(std::string_view written, std::span<const std::string_view> names) {
    const auto nearest = NearMiss(written, names);
    if (!nearest) return "";
    if (EditDistance(written, *nearest, 0) == 0) return CapitalsNote(*nearest);
    return fmt::format(R"(, perhaps a slip for "{}")", Shown(*nearest));
}

namespace {

/// The only one of the names that holds the written one whole, between spaces or its ends.
std::optional<std::string_view> HolderOfWord(std::string_view written, std::span<const std::string_view> names) {
    const auto holds = [&](std::string_view name) {
        // Goes on after a hit inside a word, since a later one may stand alone: "art" in "cart
        // art" fails at 1 and fits at 5.
        for (std::size_t at = name.find(written); at != std::string_view::npos; at = name.find(written, at + 1)) {
            const std::size_t end = at + written.size();
            if ((at == 0 || name[at - 1] == ' ') && (end == name.size() || name[end] == ' ')) return true;
        }
        return false;
    };
    std::optional<std::string_view> holder;
    for (const std::string_view name : names) {
        // A name that is listed twice is still one candidate. A second, different holder makes the
        // hint a guess: "Guard" gives none beside both "Night Guard" and "Day Guard".
        if (name == written || name == holder || !holds(name)) continue;
        if (holder) return std::nullopt;
        holder = name;
    }
    return holder;
}

}  // namespace

std::string ObjectSlipNote(std::string_view path, std::span<const std::string_view> names) {
    const std::size_t slash = path.rfind('/');
    // Keeps its slash, so that the meant name can be put straight after it: "Room/Gaurd" splits
    // into "Room/" and "Gaurd".
    const std::string_view before = slash == std::string_view::npos ? "" : path.substr(0, slash + 1);
    const std::string_view written = path.substr(before.size());
    if (IsBlank(written)) return "";
    auto meant = NearMiss(written, names);
    if (meant && EditDistance(written, *meant, 0) == 0) return CapitalsNote(std::string(before) + std::string(*meant));
    if (!meant) meant = HolderOfWord(written, names);
    if (!meant) return "";
    return fmt::format(R"(, perhaps a slip for "{}")", Shown(std::string(before) + std::string(*meant)));
}

std::string CapitalsNote(std::string_view meant) {
    return fmt::format(R"(, which differs from "{}" only in capitals; they count)", Shown(meant));
}

std::string ShortList(std::span<const std::string_view> names, std::size_t shownCount) {
    std::string list;
    for (const std::string_view name : names.first(std::min(shownCount, names.size()))) {
        list += fmt::format(R"({}"{}")", list.empty() ? "" : ", ", Shown(name));
    }
    // With 10 names and 8 shown, the list ends in " and 2 more".
    if (names.size() > shownCount) {
        list += fmt::format(" and {} more", FormatGrouped(static_cast<long long>(names.size() - shownCount)));
    }
    return list;
}

}  // namespace app
