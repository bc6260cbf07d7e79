#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/authoring/AuthoredValue.h"

namespace app {

/// What a number of a file or a tour stands for, which decides what a unit written after it meant.
enum class Quantity {
    Unknown,   ///< the reference gives its unit, which no hint guesses
    Length,    ///< metres
    Time,      ///< seconds
    Fraction,  ///< a share from 0 to 1
    Angle,     ///< degrees
    Factor,    ///< no unit at all, as for a scale
    Power,     ///< watts
};

/// Of a field, from the keys that lead to it from the top, as the reference gives each field's unit. The nearest key
/// decides, so that each entry of "position" is a length; a HUD style's sizes are pixels and stay unknown.
Quantity QuantityOf(std::span<const std::string_view> keys);

/// The same for a field whose range is known: one from 0 to 1 is a fraction, whatever its key.
Quantity QuantityOf(std::span<const std::string_view> keys, Limits limits);

/// How many characters at the start of the text make a decimal number as the files write it: "-1.5e3". 0 for none.
std::size_t NumberLength(std::string_view text);

/// Of a number as the files write it, which no double holds: whether it is too large, rather than too small to tell
/// from 0.
bool IsTooLarge(std::string_view number);

/// Whether the unit, such as "cm" or "min", is one of those that an author writes for the quantity.
bool IsUnitOf(std::string_view unit, Quantity quantity);

/// Whether the limits take the number as the author wrote it: 3600.0001 lies outside a range up to 3600, though it
/// would be 3600 as a float.
bool AdmitsAsWritten(Limits limits, double number);

/// The words for a range, as a rule: "from 1 to 10", "above 0 and at most 10".
std::string RangeText(Limits limits);

/// The advice for a number written with a unit after it, "30 cm" or "500ms". When the number that was meant lies in
/// the field's limits it ends with "write", that number in the field's own unit and `afterWrite`, such as ", not 30
/// cm"; else it says that the number lies outside the range, is too large or too small to tell from 0, or that the
/// field's unit is the reference's, and names no number. Limits that are not known, as while a file's text is read,
/// name no number either, as the field might refuse it. Empty when the text is no number followed by a word, such as
/// "4 2 cm" or "4_2", whose number is not picked out of it.
std::string UnitNote(std::string_view written, Quantity quantity, std::optional<Limits> limits,
                     std::string_view afterWrite);

/// The advice for a number that begins with a minus as a word processor writes it, "\u22120.9", or with an en dash.
/// Empty for any other text, and for an en dash that no number follows.
std::string MinusNote(std::string_view written);

}  // namespace app
