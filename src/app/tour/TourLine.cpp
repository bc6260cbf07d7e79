/*
 * Splits one line into words when constructed, and then hands them out from the left as keywords,
 * numbers, texts and file names. The readers share `next`, the index of the first word not yet
 * taken. A reader moves it only once the word has proved to fit, because Refuse describes the word
 * at `next` as what was found. The Expect methods look ahead without taking anything.
 */
#include "app/tour/TourLine.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/files/NumberNote.h"
#include "app/files/SlipNote.h"
#include "engine/core/FileError.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

// The carriage return counts as a space, so that a line that still ends in one does not carry it
// in its last word.
constexpr std::string_view Spaces = " \t\r";
constexpr Limits SecondsLimits{0.0f, 3600.0f};
constexpr std::string_view CurlyQuotes[] = {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98", "\xE2\x80\x99"};

bool HoldsCurlyQuote(std::string_view text) {
    return std::ranges::any_of(CurlyQuotes, [&](auto quote) { return text.find(quote) != std::string_view::npos; });
}

bool StartsWithCurlyQuote(std::string_view text) {
    return std::ranges::any_of(CurlyQuotes, [&](auto quote) { return text.starts_with(quote); });
}

}  // namespace

TourLine::TourLine(std::string_view text, std::string_view fileName, int lineNumber)
    : file(fileName), number(lineNumber) {
    for (;;) {
        // On a rest of nothing but spaces the search gives npos, which `min` cuts to the size,
        // leaving an empty text.
        text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
        // A # starts a comment only where a word would begin: "a#b" stays one word, and a # inside
        // quotes is text.
        if (text.empty() || text.front() == '#') return;
        text.front() == '"' ? SplitQuoted(text) : SplitPlain(text);
    }
}

void TourLine::SplitPlain(std::string_view& rest) {
    words.push_back({std::string(rest.substr(0, rest.find_first_of(Spaces)))});
    rest.remove_prefix(words.back().text.size());
}

// Only \" is an escape, and any other backslash stays as it is: "say \"hi\"" gives say "hi". A
// closing quote ends the word even if no space follows it.
void TourLine::SplitQuoted(std::string_view& rest) {
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            words.push_back({text, true});
            return rest.remove_prefix(i + 1);
        }
        if (rest.substr(i, 2) == R"(\")") ++i;
        text += rest[i];
    }
    // While the line is being split `next` is still 0, and Refuse would name the first word as
    // found. Moved past the last word, it reports the end of the line.
    next = words.size();
    if (HoldsCurlyQuote(text)) {
        Refuse("a straight closing quotation mark \" (a curly quote, as a word processor writes it, closes no text)");
    }
    Refuse("a closing quotation mark");
}

// Quoted text never matches, so "wait" in quotes is not the keyword. On a mismatch nothing is
// taken, which lets Choice try one word after another.
bool TourLine::Take(std::string_view word) {
    if (IsAtEnd() || IsAtQuotedText() || words[next].text != word) return false;
    ++next;
    return true;
}

std::size_t TourLine::Choice(std::span<const std::string_view> choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (Take(choices[i])) return i;
    }
    const bool isWord = !IsAtEnd() && !IsAtQuotedText();
    Refuse("one of " + QuotedList(choices), isWord ? SlipNote(words[next].text, choices) : "");
}

template <class T>
T TourLine::Numeric(std::string_view what, Limits limits, Quantity quantity) {
    using Exact = std::conditional_t<std::is_floating_point_v<T>, double, T>;
    // A float is parsed as a double, so that the limits are checked on the value before it is
    // narrowed.
    const std::optional<Exact> value = IsAtEnd() || IsAtQuotedText() ? std::nullopt : TryParse<Exact>(words[next].text);
    if (!value || !AdmitsAsWritten(limits, static_cast<double>(*value))) {
        // Refuse does not return, so `value` is certain to hold a number below.
        Refuse(fmt::format("{} {}", what, RangeText(limits)),
               LiesOutside(limits) ? ", which lies outside that range" : NumberNote(quantity, limits));
    }
    ++next;
    return static_cast<T>(*value);
}

float TourLine::Number(std::string_view what, Limits limits, Quantity quantity) {
    return Numeric<float>(what, limits, quantity);
}

int TourLine::WholeNumber(std::string_view what, Limits limits) {
    return Numeric<int>(what, limits, Quantity::Unknown);
}

float TourLine::Seconds() {
    const float seconds = Number("seconds", SecondsLimits, Quantity::Time);
    // "wait 3 s": the unit, apart from its number.
    if (!IsAtEnd() && !IsAtQuotedText() && IsUnitOf(words[next].text, Quantity::Time)) {
        // The number has been taken already and stands at `next - 1`. The note is about both
        // words, "3 s", while Refuse names the "s" as found.
        const std::string written = words[next - 1].text + " " + words[next].text;
        Refuse("the number of seconds alone",
               ": " + UnitNote(written, Quantity::Time, SecondsLimits, fmt::format(", not {}", Shown(written))));
    }
    return seconds;
}

std::string TourLine::QuotedText() {
    // Empty text is refused too, since a search for it succeeds in any string.
    if (!IsAtQuotedText() || words[next].text.empty()) Refuse("a text in quotation marks");
    if (words[next].text.find('\0') != std::string::npos) Refuse("a text without a NUL byte");
    return words[next++].text;
}

std::string TourLine::FileName() {
    if (IsAtEnd() || words[next].text.empty()) Refuse("a file name");
    return words[next++].text;
}

void TourLine::ExpectEnd() const {
    if (!IsAtEnd()) Refuse("the end of the line");
}

void TourLine::ExpectNumbers(std::size_t count, std::string_view names) const {
    // With "1 2 3" left and a count of 6, this says that it found 3. If a word is not a number it
    // returns, and the reader that reaches that word refuses it there.
    const std::span<const Word> rest = std::span(words).subspan(next);
    const bool areNumbers = std::ranges::all_of(rest, [](const Word& word) {
        return !word.isQuoted && !word.text.empty() && NumberLength(word.text) == word.text.size();
    });
    if (rest.size() >= count || !areNumbers) return;
    throw FileError(std::string(file), fmt::format("line {}", number),
                    fmt::format("expected {} numbers ({}), found {}", count, names,
                                rest.empty() ? "none" : std::to_string(rest.size())));
}

bool TourLine::LiesOutside(Limits limits) const {
    if (IsAtEnd() || IsAtQuotedText() || NumberLength(words[next].text) != words[next].text.size()) return false;
    // No value here means a numeral that a double cannot hold. For a whole number, 2.5 within the
    // limits is not outside, so it gets NumberNote instead.
    const std::optional<double> value = TryParse<double>(words[next].text);
    return !value || !AdmitsAsWritten(limits, *value);
}

std::string TourLine::NumberNote(Quantity quantity, Limits limits) const {
    if (IsAtEnd() || IsAtQuotedText()) return "";
    const std::string_view word = words[next].text;
    // "tap 0.2, 0.42": the numbers of a step stand apart, as its words do.
    if (word.size() > 1 && word.ends_with(',') && NumberLength(word) + 1 == word.size()) {
        return fmt::format(": leave the comma out, as the numbers of a step stand apart: write {}",
                           Shown(word.substr(0, word.size() - 1)));
    }
    if (const std::string minus = MinusNote(word); !minus.empty()) return ": " + minus;
    const std::string note = UnitNote(word, quantity, limits, fmt::format(", not {}", Shown(word)));
    return note.empty() ? "" : ": " + note;
}

void TourLine::Refuse(std::string_view expected, std::string_view note) const {
    std::string found = "the end of the line";
    // Only an unquoted word is checked, as a curly quote within straight quotes is ordinary text.
    if (!IsAtEnd() && !words[next].isQuoted && StartsWithCurlyQuote(words[next].text)) {
        found =
            fmt::format("{} in curly quotes, as a word processor writes them; a tour takes straight double quotes \"",
                        Shown(words[next].text));
    } else if (!IsAtEnd()) {
        found = fmt::format("\"{}\"", Shown(words[next].text));
    }
    throw FileError(std::string(file), fmt::format("line {}", number),
                    fmt::format("expected {}, found {}{}", expected, found, note));
}

}  // namespace app
