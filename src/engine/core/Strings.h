#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8, and numbers read the same in every locale.
namespace engine {

/// Without leading and trailing white space, Unicode's included.
std::string Trimmed(std::string_view text);

/// Empty, or white space only.
bool IsBlank(std::string_view text);

/// The trimmed text, or the fallback in place of a blank one.
std::string TrimmedOr(std::string_view text, std::string_view fallback);

std::string Joined(const std::vector<std::string>& texts, std::string_view separator);

/// Words for a message: "a", "b", "c".
std::string QuotedList(std::span<const std::string_view> words);

/// Counts code points, not bytes.
int CharacterCount(std::string_view text);

/// The length of the well-formed UTF-8 sequence that begins the text, or 0 when it begins with none.
std::size_t Utf8SequenceLength(std::string_view text);

/// How a message quotes what a file or a command line holds, without the quotation marks: at most `maxCharacters`
/// characters and then "…", with control and invisible characters escaped (\x1B, \u200B) and bytes that are not
/// UTF-8 as \xFF, so that nothing a file holds can steer the terminal or hide in it.
std::string Shown(std::string_view text, int maxCharacters = 40);

/// How a message quotes a path or a name, which may be long: as `Shown` does, but keeping its start and its end, where
/// a file's own name stands, with "…" between them when it holds more than `maxCharacters` characters.
std::string ShownPath(std::string_view path, int maxCharacters = 100);

/// How a line goes to the terminal, the last guard of what it quotes: whole, as `Shown` quotes it, in at most
/// `maxBytes` bytes. A longer one is cut before a character or an escape, never within one, and ends in "…".
std::string ShownLine(std::string_view line, std::size_t maxBytes);

/// The text's lines, split at each line break that an editor shows: LF, CR LF, or CR alone. A byte-order mark at the
/// start is not part of the first line.
std::vector<std::string_view> Lines(std::string_view text);

/// The fewest characters to insert, delete or replace, or pairs of neighbours to swap, to turn one text into the
/// other, with small and capital letters of ASCII alike, counted up to `limit`: a greater distance is `limit + 1`. The
/// time grows with the length of the texts times the limit, so that a text of any size may be compared.
int EditDistance(std::string_view from, std::string_view to, int limit);

/// The first of the words that the text seems a slip for: the same but for capitals, or, for a longer text, one or two
/// characters away. None when the text is one of them or near none.
std::optional<std::string_view> NearMiss(std::string_view text, std::span<const std::string_view> words);

/// What the searches for near misses in one list may cost together, in the bytes of the words that they compare, so
/// that many slips among many words cost a bounded share of reading them. Once it is spent, a search finds nothing.
class NearMissBudget {
public:
    explicit NearMissBudget(std::size_t bytes) : left(bytes) {}

    /// Whether there is enough left, which it then takes.
    bool Spend(std::size_t bytes) {
        if (bytes > left) return false;
        left -= bytes;
        return true;
    }

private:
    std::size_t left;
};

/// What one list's searches may cost: reading and comparing all the names of a folder of 10000 long ones, and so far
/// more than a lesson holds.
inline constexpr std::size_t MaxNearMissBytes = 8 << 20;

/// The same, within the budget: words past what it pays for are not compared.
std::optional<std::string_view> NearMiss(std::string_view text, std::span<const std::string_view> words,
                                         NearMissBudget& budget);

/// Exactly `decimals` decimals, with halves rounded away from zero. Never "-0.00".
std::string FormatFixed(float value, int decimals);

/// Like `FormatFixed`, without trailing zeros: "1.5", "2".
std::string FormatUpTo(float value, int maxDecimals);

/// With commas between the thousands: "12,500".
std::string FormatGrouped(long long value);

/// The finite number that the whole text is. For `int`, `float` and `double`.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

}  // namespace engine
