/*
 * Works out what an author meant by a number written with a unit or a word processor's minus, and
 * words the advice. QuantityOf first tells from a field's keys, or from its limits, which quantity
 * it holds. UnitNote then splits the text with NumberLength, looks the unit up under that
 * quantity, converts the number and checks it against the limits before naming it. MinusNote
 * handles the sign on its own, as NumberLength takes only the ordinary minus.
 */
#include "app/files/NumberNote.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace app {
namespace {

/// A field's unit, by its key or by the end of its key, as the reference writes its rule.
struct KeyQuantity {
    // Compared with its capitals: the whole key in ByKey, the end of it in ByEnding.
    std::string_view key;
    Quantity quantity;
};

// Only a whole key matches here, so "areaSize" needs a row beside "size".
constexpr std::array ByKey{
    KeyQuantity{"position", Quantity::Length},
    KeyQuantity{"center", Quantity::Length},
    KeyQuantity{"centre", Quantity::Length},
    KeyQuantity{"from", Quantity::Length},
    KeyQuantity{"to", Quantity::Length},
    KeyQuantity{"distance", Quantity::Length},
    KeyQuantity{"distanceLimits", Quantity::Length},
    KeyQuantity{"gridCellSize", Quantity::Length},
    KeyQuantity{"height", Quantity::Length},
    KeyQuantity{"width", Quantity::Length},
    KeyQuantity{"radius", Quantity::Length},
    KeyQuantity{"range", Quantity::Length},
    KeyQuantity{"size", Quantity::Length},
    KeyQuantity{"areaSize", Quantity::Length},
    KeyQuantity{"worldSize", Quantity::Length},
    KeyQuantity{"streak", Quantity::Length},
    KeyQuantity{"drift", Quantity::Length},
    KeyQuantity{"travelled", Quantity::Length},
    KeyQuantity{"corners", Quantity::Length},
    KeyQuantity{"at", Quantity::Length},
    KeyQuantity{"maxLevel", Quantity::Length},
    KeyQuantity{"pickDistance", Quantity::Length},
    KeyQuantity{"minViewWidth", Quantity::Length},
    KeyQuantity{"objectSpacing", Quantity::Length},
    KeyQuantity{"doorWidth", Quantity::Length},
    KeyQuantity{"seconds", Quantity::Time},
    KeyQuantity{"volume", Quantity::Fraction},
    KeyQuantity{"spatialBlend", Quantity::Fraction},
    KeyQuantity{"opacity", Quantity::Fraction},
    KeyQuantity{"returnsAt", Quantity::Fraction},
    KeyQuantity{"zoomStep", Quantity::Fraction},
    KeyQuantity{"scrollScaleStep", Quantity::Fraction},
    KeyQuantity{"color", Quantity::Fraction},
    KeyQuantity{"rotation", Quantity::Angle},
    KeyQuantity{"yaw", Quantity::Angle},
    KeyQuantity{"pitch", Quantity::Angle},
    KeyQuantity{"spotAngle", Quantity::Angle},
    KeyQuantity{"pitchLimits", Quantity::Angle},
    KeyQuantity{"scale", Quantity::Factor},
    KeyQuantity{"defaultScale", Quantity::Factor},
    KeyQuantity{"intensity", Quantity::Factor},
    KeyQuantity{"grow", Quantity::Factor},
    KeyQuantity{"shrink", Quantity::Factor},
    KeyQuantity{"watts", Quantity::Power},
};
// Tried after ByKey. "holdSeconds" is a time by its ending, while plain "seconds" does not end
// with "Seconds" and has its own row above.
constexpr std::array ByEnding{
    KeyQuantity{"Meters", Quantity::Length},
    KeyQuantity{"Height", Quantity::Length},
    KeyQuantity{"Seconds", Quantity::Time},
    KeyQuantity{"Degrees", Quantity::Angle},
};

/// Records whose fields keep units of their own under the keys above: a text's size counts tenths of a metre, and a
/// HUD style's sizes are pixels.
constexpr std::array<std::string_view, 3> OwnUnitsWithin{"TextRenderer", "style", "styles"};

/// A unit, and how many of the quantity's own unit one of it is.
struct Unit {
    std::string_view name;
    Quantity quantity;
    double times = 1.0;
    /// Divided rather than multiplied, so that 30 cm is 0.3 m exactly as written, not 0.30000000000000004.
    double per = 1.0;
};

// Capitals count, as "MW" is a million watts and "mW" is not known. Factor and Unknown have no
// rows, so no unit is ever known for them.
constexpr std::array Units{
    Unit{"m", Quantity::Length},
    Unit{"cm", Quantity::Length, 1.0, 100.0},
    Unit{"mm", Quantity::Length, 1.0, 1000.0},
    Unit{"km", Quantity::Length, 1000.0},
    Unit{"s", Quantity::Time},
    Unit{"sec", Quantity::Time},
    Unit{"secs", Quantity::Time},
    Unit{"second", Quantity::Time},
    Unit{"seconds", Quantity::Time},
    Unit{"ms", Quantity::Time, 1.0, 1000.0},
    Unit{"min", Quantity::Time, 60.0},
    Unit{"mins", Quantity::Time, 60.0},
    Unit{"minute", Quantity::Time, 60.0},
    Unit{"minutes", Quantity::Time, 60.0},
    Unit{"h", Quantity::Time, 3600.0},
    Unit{"%", Quantity::Fraction, 1.0, 100.0},
    Unit{"deg", Quantity::Angle},
    Unit{"degrees", Quantity::Angle},
    Unit{"\xC2\xB0", Quantity::Angle},
    Unit{"W", Quantity::Power},
    Unit{"kW", Quantity::Power, 1000.0},
    Unit{"MW", Quantity::Power, 1e6},
};

// Each of these two signs takes three bytes in UTF-8, so they are matched and cut off as strings,
// not as single characters.
constexpr std::string_view TypographicMinus = "\xE2\x88\x92";
constexpr std::string_view EnDash = "\xE2\x80\x93";

// The quantity must match as well as the name: "cm" is found for a length, and gives none for a
// time.
std::optional<Unit> UnitNamed(std::string_view name, Quantity quantity) {
    const auto unit =
        std::ranges::find_if(Units, [&](const Unit& u) { return u.name == name && u.quantity == quantity; });
    return unit == Units.end() ? std::nullopt : std::optional(*unit);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Letters alone, "%" or "°": what a unit looks like, as against a second number or a stray sign.
bool LooksLikeUnit(std::string_view word) {
    if (word == "%" || word == "\xC2\xB0") return true;
    // Setting the bit 0x20 folds a capital onto its small letter, 'C' (0x43) to 'c' (0x63), and
    // moves no other character into the range from 'a' to 'z'.
    return !word.empty() && std::ranges::all_of(word, [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}

/// How a message tells a quantity's rule, and what to write for a number whose unit it does not know.
struct Advice {
    std::string_view rule;
    // Follows the word "write" in a message, so it has to read on from there.
    std::string_view meant;
};

Advice AdviceFor(Quantity quantity) {
    switch (quantity) {
        case Quantity::Length: return {"a length stands alone, in metres", "the number of metres"};
        case Quantity::Time: return {"a time stands alone, in seconds", "the number of seconds"};
        case Quantity::Fraction: return {"a share stands alone, as a fraction from 0 to 1", "the fraction"};
        case Quantity::Angle: return {"an angle stands alone, in degrees", "the number of degrees"};
        case Quantity::Factor: return {"this number is a factor, and has no unit", "the factor that was meant"};
        case Quantity::Power: return {"a power stands alone, in watts", "the number of watts"};
        case Quantity::Unknown: break;
    }
    return {"a number stands alone, without a unit", "it in the unit that the reference gives this field"};
}

}  // namespace

Quantity QuantityOf(std::span<const std::string_view> keys) {
    // A match anywhere on the way to the field counts, not just the last key: "size" under
    // "styles" is unknown, though "size" by itself is a length.
    if (std::ranges::any_of(keys, [](auto key) { return std::ranges::count(OwnUnitsWithin, key) > 0; })) {
        return Quantity::Unknown;
    }
    if (keys.empty()) return Quantity::Unknown;
    const std::string_view key = keys.back();
    if (const auto row = std::ranges::find(ByKey, key, &KeyQuantity::key); row != ByKey.end()) return row->quantity;
    const auto ending = std::ranges::find_if(ByEnding, [&](const KeyQuantity& row) { return key.ends_with(row.key); });
    return ending == ByEnding.end() ? Quantity::Unknown : ending->quantity;
}

Quantity QuantityOf(std::span<const std::string_view> keys, Limits limits) {
    // The range is looked at before the keys, so it wins even within the records of
    // OwnUnitsWithin.
    if (limits.min == 0.0f && limits.max == 1.0f) return Quantity::Fraction;
    return QuantityOf(keys);
}

std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    // Moves `at` past a run of digits and tells whether there were any.
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at > first;
    };
    if (at < text.size() && text[at] == '-') ++at;
    if (!digits()) return 0;
    // A point counts only with a digit after it: "4." gives 1, and ".5" gives 0 as no digit comes
    // first.
    if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
        ++at;
        digits();
    }
    // Where the number ends if the "e" turns out not to begin an exponent: "2em" gives 1 and
    // leaves "em" to be read as a unit.
    const std::size_t mantissa = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return mantissa;
    }
    return at;
}

// Expects text that NumberLength accepted whole and that is out of a double's range. For an
// ordinary number the answer means nothing: "5" would count as too large.
bool IsTooLarge(std::string_view number) {
    constexpr long long MostPower = 1'000'000'000;  ///< a larger power of ten is as far beyond a double
    if (number.starts_with('-')) number.remove_prefix(1);
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    long long power = 0;
    if (e < number.size()) {
        std::string_view digits = number.substr(e + 1);
        const bool isNegative = digits.starts_with('-');
        if (isNegative || digits.starts_with('+')) digits.remove_prefix(1);
        // The cap keeps an exponent of many digits from overflowing, as one more step from it
        // stays near ten billion.
        for (const char c : digits) power = std::min(power * 10 + (c - '0'), MostPower);
        if (isNegative) power = -power;
    }
    // The power of ten of the first digit that is not 0, give or take one, which is all that counts this far out.
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = std::min(mantissa.find_first_not_of("0."), mantissa.size());
    // "250e400" has its point at 3 and first digit at 0, so 3 + 400 is above 0 and too large.
    // "0.001e-400" has them at 1 and 4, so -3 - 400 is below 0 and too small.
    const auto place = first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point);
    return power + place > 0;
}

bool IsUnitOf(std::string_view unit, Quantity quantity) {
    return UnitNamed(unit, quantity).has_value();
}

bool AdmitsAsWritten(Limits limits, double number) {
    // A float limit of 0.1 widens to about 0.1000000015, which would refuse a written 0.1 as a
    // minimum. Printing the float in its shortest form and reading that back gives the double 0.1.
    const auto asWritten = [](float limit) { return TryParse<double>(fmt::format("{}", limit)).value(); };
    const double min = asWritten(limits.min);
    // Only the lower end can be left out of the range; the upper one always belongs to it.
    return (limits.excludesMin ? number > min : number >= min) && number <= asWritten(limits.max);
}

std::string RangeText(Limits limits) {
    if (limits.excludesMin) return fmt::format("above {} and at most {}", limits.min, limits.max);
    return fmt::format("from {} to {}", limits.min, limits.max);
}

std::string UnitNote(std::string_view written, Quantity quantity, std::optional<Limits> limits,
                     std::string_view afterWrite) {
    // "30 cm" has length 2, so the number is "30" and the rest " cm", which becomes "cm" once the
    // blanks are gone.
    const std::size_t length = NumberLength(written);
    const std::string_view number = written.substr(0, length);
    std::string_view unit = written.substr(length);
    // With nothing but blanks the search gives npos, and removing more than the view holds is
    // undefined, hence the min.
    unit.remove_prefix(std::min(unit.find_first_not_of(" \t"), unit.size()));
    if (length == 0 || !LooksLikeUnit(unit)) return "";

    const Advice advice = AdviceFor(quantity);
    // A unit that the field's own does not know would change what the number means, were it dropped.
    const auto known = UnitNamed(unit, quantity);
    // A scale of "2x" ends here, as does a length of "3 kg": the rule is told, but no number is
    // worked out.
    if (!known) return fmt::format("{}: write {}{}", advice.rule, advice.meant, afterWrite);

    double value = 0.0;
    // Out of range, this leaves `value` at 0, which would pass for a real 0 below; so the error is
    // looked at before `meant` is trusted.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const double meant = value * known->times / known->per;
    // A number may fit a double and still be too large for a float, as "1e39 m" is, or become
    // infinite only when multiplied, as "1e308 km" does.
    if (error == std::errc::result_out_of_range || !std::isfinite(meant) ||
        std::abs(meant) > std::numeric_limits<float>::max()) {
        return error == std::errc::result_out_of_range && !IsTooLarge(number)
                   ? "this number is too small to tell from 0"
                   : "this number is too large";
    }
    // The bound is the smallest normal float, about 1.2e-38. A written 0 is let through, since "0
    // cm" does mean 0.
    if (value != 0.0 && std::abs(meant) < std::numeric_limits<float>::min()) {
        return "this number is too small to tell from 0";
    }
    if (!limits) return fmt::format("{}: write {} that the field takes{}", advice.rule, advice.meant, afterWrite);
    // The converted number is checked, not the written one: "50 cm" in a range from 1 to 10 is
    // 0.5, and lies outside.
    if (!AdmitsAsWritten(*limits, meant)) {
        return fmt::format("{}: {} is {}, which lies outside the range {}", advice.rule, Shown(written), meant,
                           RangeText(*limits));
    }
    // "30 cm" in a length's limits ends as "a length stands alone, in metres: write 0.3", followed
    // by `afterWrite`.
    return fmt::format("{}: write {}{}", advice.rule, meant, afterWrite);
}

std::string MinusNote(std::string_view written) {
    const bool isMinus = written.starts_with(TypographicMinus);
    if (!isMinus && !written.starts_with(EnDash)) return "";
    const std::string_view after = written.substr((isMinus ? TypographicMinus : EnDash).size());
    const std::size_t length = NumberLength(after);
    // An en dash may be mere punctuation, so it needs a number after it. The typographic minus is
    // told even without one.
    if (!isMinus && length == 0) return "";
    const std::string_view named =
        isMinus ? "a typographic minus, as a word processor writes it" : "an en dash, as a word processor writes it";
    // Only the start of the rest is tested for a unit, which is looser than in UnitNote: "5 cm2"
    // counts as having one here.
    std::string_view rest = after.substr(length);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    // A unit after the number is told once the minus is mended.
    const bool hasUnit = !rest.empty() && (LooksLikeUnit(rest.substr(0, 1)) || rest.starts_with("\xC2\xB0"));
    // With a unit there, naming the bare number would change its meaning: 30 cm below zero is not
    // -30 in metres. So only the sign is corrected, and UnitNote can take "-30 cm" from there.
    if (length == 0 || hasUnit) {
        return fmt::format("{}: write the ordinary minus -", named);
    }
    return fmt::format("{}: write -{}, with the ordinary minus", named, Shown(after.substr(0, length)));
}

}  // namespace app
