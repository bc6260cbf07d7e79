#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr auto WhiteSpace = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

/// The decimal that the float stands for: 0.35f is 0.35, though its bits lie just below.
double AsWritten(float value) {
    const std::string shortest = fmt::format("{}", value);
    double written = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), written);
    return written;
}

}  // namespace

std::string Trimmed(std::string_view text) {
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : WhiteSpace) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return std::string(text);
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string TrimmedOr(std::string_view text, std::string_view fallback) {
    return IsBlank(text) ? std::string(fallback) : Trimmed(text);
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined.append(i > 0 ? separator : "").append(texts[i]);
    return joined;
}

std::string QuotedList(std::span<const std::string_view> words) {
    std::string list;
    for (const std::string_view word : words) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", word);
    return list;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned first = byte(0);
    if (text.empty()) return 0;
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned low = first == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = first == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned low = first == 0xF0 ? 0x90 : 0x80;
        const unsigned high = first == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

namespace {

/// The code point of a well-formed sequence.
unsigned CodePoint(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]) & 0x3Fu; };
    switch (sequence.size()) {
        case 1: return static_cast<unsigned char>(sequence[0]);
        case 2: return ((static_cast<unsigned char>(sequence[0]) & 0x1Fu) << 6) | byte(1);
        case 3: return ((static_cast<unsigned char>(sequence[0]) & 0x0Fu) << 12) | (byte(1) << 6) | byte(2);
        default:
            return ((static_cast<unsigned char>(sequence[0]) & 0x07u) << 18) | (byte(1) << 12) | (byte(2) << 6) |
                   byte(3);
    }
}

/// Characters that a terminal acts on or that show as nothing: controls, separators of lines and paragraphs, the
/// characters that Unicode tells a font to ignore where it has no glyph for them (zero-width characters, marks of
/// direction, the Hangul fillers, the variation selectors, the byte-order mark and the tags that only flags read), and
/// the blank of braille, which prints as a space that is not one.
bool IsHidden(unsigned code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD || code == 0x034F || code == 0x061C ||
           (code >= 0x115F && code <= 0x1160) || (code >= 0x17B4 && code <= 0x17B5) ||
           (code >= 0x180B && code <= 0x180F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0x2800 ||
           code == 0x3164 || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF || code == 0xFFA0 ||
           (code >= 0xFFF9 && code <= 0xFFFB) || (code >= 0x1BCA0 && code <= 0x1BCA3) ||
           (code >= 0x1D173 && code <= 0x1D17A) || (code >= 0xE0000 && code <= 0xE0FFF);
}

/// The byte at which the character of that index begins, as `Shown` counts them: a byte that is not UTF-8 is a
/// character of its own. The text's size for an index past its end.
std::size_t CharacterOffset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (; index > 0 && at < text.size(); --index) at += std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
    return at;
}

/// Counts as `Shown` does.
std::size_t ShownCharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
    }
    return count;
}

/// A combining mark, which shows as nothing where no character stands before it.
bool IsMark(unsigned code) {
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
           (code >= 0x1DC0 && code <= 0x1DFF) || (code >= 0x20D0 && code <= 0x20FF) ||
           (code >= 0xFE20 && code <= 0xFE2F);
}

/// Appends the first character of the text as `Shown` quotes it, itself or its escape, and returns the bytes of the
/// text that it stood for.
std::size_t AppendShown(std::string& shown, std::string_view text, bool isFirst) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
        shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
        return 1;
    }
    const unsigned code = CodePoint(text.substr(0, length));
    if (code == '\t') {
        shown += "\\t";
    } else if (code == '\n') {
        shown += "\\n";
    } else if (code == '\r') {
        shown += "\\r";
    } else if (code < 0x80 && IsHidden(code)) {
        shown += fmt::format("\\x{:02X}", code);
    } else if (IsHidden(code) || (isFirst && IsMark(code))) {
        shown += fmt::format("\\u{:04X}", code);
    } else {
        shown += text.substr(0, length);
    }
    return length;
}

}  // namespace

std::string Shown(std::string_view text, int maxCharacters) {
    std::string shown;
    for (int characters = 0; !text.empty(); ++characters) {
        if (characters == maxCharacters) return shown + "…";
        text.remove_prefix(AppendShown(shown, text, characters == 0));
    }
    return shown;
}

std::string ShownPath(std::string_view path, int maxCharacters) {
    const std::size_t count = ShownCharacterCount(path);
    if (count <= static_cast<std::size_t>(maxCharacters)) return Shown(path, maxCharacters);
    const int head = maxCharacters * 2 / 5;
    const int tail = maxCharacters - head;
    return Shown(path.substr(0, CharacterOffset(path, head)), head) + "…" +
           Shown(path.substr(CharacterOffset(path, count - tail)), tail);
}

std::string ShownLine(std::string_view line, std::size_t maxBytes) {
    constexpr std::string_view Ellipsis = "…";
    std::string shown;
    // Where the line may be cut with room for the ellipsis: between two characters, and so never within an escape.
    std::size_t cut = 0;
    for (bool isFirst = true; !line.empty(); isFirst = false) {
        if (shown.size() + Ellipsis.size() <= maxBytes) cut = shown.size();
        line.remove_prefix(AppendShown(shown, line, isFirst));
        if (shown.size() > maxBytes) return shown.substr(0, cut).append(Ellipsis);
    }
    return shown;
}

std::vector<std::string_view> Lines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
        if (text.empty()) return lines;
    }
}

namespace {

/// Code points, with small ASCII letters for capitals, and each byte that is not UTF-8 as a character of its own.
void Fold(std::string_view text, std::vector<char32_t>& characters) {
    characters.clear();
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text), 1);
        const char32_t code =
            length == 1 ? static_cast<unsigned char>(text.front()) : CodePoint(text.substr(0, length));
        characters.push_back(code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code);
        text.remove_prefix(length);
    }
}

/// What a comparison works in, kept from one to the next so that comparing a word costs no allocation.
struct Comparison {
    std::vector<char32_t> from, to;
    std::vector<int> beforePrevious, previous, current;
};

Comparison& Scratch() {
    thread_local Comparison comparison;
    return comparison;
}

/// The distance between the folded texts in `from` and `to`, up to the limit.
int FoldedDistance(Comparison& work, int limit) {
    const std::vector<char32_t>& a = work.from;
    const std::vector<char32_t>& b = work.to;
    const int tooFar = limit + 1;
    const auto rows = static_cast<int>(a.size());
    const auto columns = static_cast<int>(b.size());
    if (std::abs(rows - columns) > limit) return tooFar;

    // Only the band of cells within `limit` of the diagonal can hold a distance up to the limit.
    std::vector<int>& beforePrevious = work.beforePrevious;
    std::vector<int>& previous = work.previous;
    std::vector<int>& current = work.current;
    for (std::vector<int>* row : {&beforePrevious, &previous, &current}) row->assign(b.size() + 1, tooFar);
    for (int column = 0; column <= std::min(columns, limit); ++column) previous[column] = column;
    for (int row = 1; row <= rows; ++row) {
        const int low = std::max(1, row - limit);
        const int high = std::min(columns, row + limit);
        // The next row reads this one from just before its band, where an older row left a value.
        current[low - 1] = low == 1 && row <= limit ? row : tooFar;
        int nearest = current[low - 1];
        for (int column = low; column <= high; ++column) {
            const int replace = previous[column - 1] + (a[row - 1] == b[column - 1] ? 0 : 1);
            current[column] = std::min({replace, previous[column] + 1, current[column - 1] + 1, tooFar});
            // Two neighbours swapped, "wiat" for "wait", are one slip of the fingers.
            if (row > 1 && column > 1 && a[row - 1] == b[column - 2] && a[row - 2] == b[column - 1]) {
                current[column] = std::min(current[column], beforePrevious[column - 2] + 1);
            }
            nearest = std::min(nearest, current[column]);
        }
        // Each row's cells are at least the smallest of the row before, less a swap, which the row before also
        // reaches: once a row lies past the limit, so does the end.
        if (nearest > limit) return tooFar;
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    return previous[columns];
}

}  // namespace

int EditDistance(std::string_view from, std::string_view to, int limit) {
    // An edit changes the length by at most one character of four bytes.
    const std::size_t byteDifference = std::max(from.size(), to.size()) - std::min(from.size(), to.size());
    if (byteDifference > 4 * static_cast<std::size_t>(limit)) return limit + 1;
    Comparison& work = Scratch();
    Fold(from, work.from);
    Fold(to, work.to);
    return FoldedDistance(work, limit);
}

std::optional<std::string_view> NearMiss(std::string_view text, std::span<const std::string_view> words) {
    NearMissBudget unbounded(std::numeric_limits<std::size_t>::max());
    return NearMiss(text, words, unbounded);
}

std::optional<std::string_view> NearMiss(std::string_view text, std::span<const std::string_view> words,
                                         NearMissBudget& budget) {
    // A slip of one character in a short word makes another word as likely as the one that was meant.
    const int characters = CharacterCount(text);
    const int limit = characters >= 6 ? 2 : characters >= 3 ? 1 : 0;
    Comparison& work = Scratch();
    Fold(text, work.from);
    std::optional<std::string_view> nearest;
    int nearestDistance = limit + 1;
    for (const std::string_view word : words) {
        if (word == text) return std::nullopt;
        // Far apart in bytes, they are far apart in characters, and cost nothing to pass.
        const std::size_t byteDifference = std::max(text.size(), word.size()) - std::min(text.size(), word.size());
        if (byteDifference > 4 * static_cast<std::size_t>(limit)) continue;
        if (!budget.Spend(word.size())) return std::nullopt;
        // Counted first, so that a long text costs its length once rather than once for each word.
        if (std::abs(CharacterCount(word) - characters) > limit) continue;
        Fold(word, work.to);
        const int distance = FoldedDistance(work, limit);
        if (distance < nearestDistance) {
            nearest = word;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string FormatFixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(AsWritten(value) * scale * (1.0 + 1e-15)) / scale;
    return fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, decimals);
}

std::string FormatUpTo(float value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatGrouped(long long value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template std::optional<int> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace engine
