#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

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
