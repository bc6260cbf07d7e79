#pragma once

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
};

/// Of a field, from the keys that lead to it from the top, as the reference gives each field's unit. The nearest key
/// decides, so that each entry of "position" is a length; a HUD style's sizes are pixels and stay unknown.
Quantity QuantityOf(std::span<const std::string_view> keys);

/// The same for a field whose range is known: one from 0 to 1 is a fraction, whatever its key.
Quantity QuantityOf(std::span<const std::string_view> keys, Limits limits);

/// How many characters at the start of the text make a decimal number as the files write it: "-1.5e3". 0 for none.
std::size_t NumberLength(std::string_view text);

/// Whether the unit, such as "cm" or "min", is one of those that an author writes for the quantity.
bool IsUnitOf(std::string_view unit, Quantity quantity);

/// The advice for a number written with a unit after it, "30 cm" or "500ms": it ends with "write" and the number that
/// was meant, in the field's own unit, or says that the field has none. Empty when the text is no number followed by
/// a word, such as "4 2 cm" or "4_2", whose number is not picked out of it.
std::string UnitNote(std::string_view written, Quantity quantity);

}  // namespace app
