#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int SmallestPercent = 10;
constexpr int LargestPercent = 1000;
/// Longer than any tag, such as "color=#RRGGBBAA".
constexpr std::size_t MaxTagLength = 16;

struct Tag {
    std::string_view name;
    Color color;
    float scale = 1.0f;
};

std::optional<Tag> TryParseColor(std::string_view value) {
    const auto color = TryParseHexColor(value);
    return color ? std::optional(Tag{"color", *color}) : std::nullopt;
}

std::optional<Tag> TryParseSize(std::string_view value) {
    if (!value.ends_with('%')) return std::nullopt;
    const auto percent = TryParse<int>(value.substr(0, value.size() - 1));
    if (!percent || *percent < SmallestPercent || *percent > LargestPercent) return std::nullopt;
    return Tag{"size", {}, static_cast<float>(*percent) / 100.0f};
}

std::optional<Tag> TryParseOpeningTag(std::string_view inside) {
    constexpr std::string_view ColorPrefix = "color=";
    constexpr std::string_view SizePrefix = "size=";
    if (inside == "b" || inside == "i" || inside == "u") return Tag{inside};
    if (inside.starts_with(ColorPrefix)) return TryParseColor(inside.substr(ColorPrefix.size()));
    if (inside.starts_with(SizePrefix)) return TryParseSize(inside.substr(SizePrefix.size()));
    return std::nullopt;
}

/// The styles that the open tags give. A closing tag ends the last open tag of its name, so each name keeps its own
/// stack, and a run's style is read in constant time however deeply the tags nest.
class OpenTags {
public:
    /// Opens or closes the tag that stands between the angle brackets; false when it is none.
    bool TryApply(std::string_view inside) {
        if (const auto tag = TryParseOpeningTag(inside)) {
            StackOf(tag->name)->push_back(*tag);
            return true;
        }
        std::vector<Tag>* stack = inside.starts_with('/') ? StackOf(inside.substr(1)) : nullptr;
        if (!stack || stack->empty()) return false;
        stack->pop_back();
        return true;
    }

    [[nodiscard]] TextRun EmptyRun() const {
        TextRun run{.bold = !bold.empty(), .italic = !italic.empty(), .underlined = !underlined.empty()};
        if (!colors.empty()) run.color = colors.back().color;
        if (!sizes.empty()) run.scale = sizes.back().scale;
        return run;
    }

private:
    std::vector<Tag>* StackOf(std::string_view name) {
        if (name == "b") return &bold;
        if (name == "i") return &italic;
        if (name == "u") return &underlined;
        if (name == "color") return &colors;
        if (name == "size") return &sizes;
        return nullptr;
    }

    std::vector<Tag> bold, italic, underlined, colors, sizes;
};

/// A name of letters and digits that starts with a letter, perhaps after a slash and before "=" or a space.
bool LooksLikeTag(std::string_view inside) {
    constexpr std::size_t LongestName = 32;
    if (inside.starts_with('/')) inside.remove_prefix(1);
    const std::string_view name = inside.substr(0, inside.find_first_of("= "));
    const auto isAlphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return !name.empty() && name.size() <= LongestName && std::isalpha(static_cast<unsigned char>(name[0])) != 0 &&
           std::ranges::all_of(name, isAlphanumeric);
}

}  // namespace

std::optional<std::string_view> TryFindUnreadTag(std::string_view markup) {
    OpenTags open;
    std::size_t close = 0;
    for (std::size_t at = markup.find('<'); at != markup.npos; at = markup.find('<', at + 1)) {
        if (close <= at) close = markup.find('>', at);
        if (close == markup.npos) return std::nullopt;
        const std::string_view inside = markup.substr(at + 1, close - at - 1);
        if (inside.size() <= MaxTagLength && open.TryApply(inside)) {
            at = close;
        } else if (LooksLikeTag(inside)) {
            return markup.substr(at, close - at + 1);
        }
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs(1);
    OpenTags open;
    // Where the next '>' stands, found once for all the '<' before it, so that a text of many '<' costs no more
    // than its length.
    std::size_t close = 0;
    for (std::size_t at = 0; at < markup.size();) {
        if (close != markup.npos && close <= at) close = markup.find('>', at);
        const bool mayBeTag = markup[at] == '<' && close != markup.npos && close - at - 1 <= MaxTagLength;
        if (mayBeTag && open.TryApply(markup.substr(at + 1, close - at - 1))) {
            runs.push_back(open.EmptyRun());
            at = close + 1;
        } else {
            runs.back().text += markup[at++];
        }
    }
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

std::string WithoutMarkup(std::string_view markup) {
    std::string text;
    for (const TextRun& run : ParseRichText(markup)) text += run.text;
    return text;
}

}  // namespace engine
