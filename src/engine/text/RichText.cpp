#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int SmallestPercent = 10;
constexpr int LargestPercent = 1000;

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

/// Opens or closes the tag that stands between the angle brackets; false when it is none.
bool TryApplyTag(std::string_view inside, std::vector<Tag>& open) {
    if (const auto tag = TryParseOpeningTag(inside)) {
        open.push_back(*tag);
        return true;
    }
    if (!inside.starts_with('/')) return false;
    const auto last =
        std::find_if(open.rbegin(), open.rend(), [&](const Tag& tag) { return tag.name == inside.substr(1); });
    if (last == open.rend()) return false;
    open.erase(std::next(last).base());
    return true;
}

TextRun EmptyRun(const std::vector<Tag>& open) {
    TextRun run;
    for (const Tag& tag : open) {
        if (tag.name == "b") run.bold = true;
        if (tag.name == "i") run.italic = true;
        if (tag.name == "u") run.underlined = true;
        if (tag.name == "color") run.color = tag.color;
        if (tag.name == "size") run.scale = tag.scale;
    }
    return run;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs(1);
    std::vector<Tag> open;
    while (!markup.empty()) {
        const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
        if (close != markup.npos && TryApplyTag(markup.substr(1, close - 1), open)) {
            runs.push_back(EmptyRun(open));
            markup.remove_prefix(close + 1);
        } else {
            runs.back().text += markup.front();
            markup.remove_prefix(1);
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
