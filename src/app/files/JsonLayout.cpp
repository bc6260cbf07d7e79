/*
 * Walks the text of a JSON file with comments from front to back, to word its first mistake for an
 * author and to find where a given value or key stands. One walker serves both: the constructor
 * runs it with no target and keeps the mistake, while each lookup runs it afresh with a target and
 * stops there. The walker holds an offset, the open lists and records, and what it expects next,
 * and each token either moves these on or ends the walk. Offsets become lines and columns only
 * when a place is told.
 */
#include "app/files/JsonLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

#include <fmt/core.h>

#include "app/Prelude.h"
#include "app/files/ComponentCatalogue.h"
#include "app/files/NumberNote.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view CurlyQuotes[] = {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98", "\xE2\x80\x99"};
// Limits each key in a described path, and how much of an unquoted text `ReadWord` offers to put
// in quotes.
constexpr int MaxQuotedCharacters = 40;

// The white space that JSON allows. Anything else that looks blank, such as a no-break space,
// reaches `Step` and is told as a mistake.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the keys from the top lead to an object's own position or rotation, which takes any number within the
/// default limits.
bool IsObjectPose(std::span<const std::string_view> keys) {
    if (keys.size() < 2 || (keys.back() != "position" && keys.back() != "rotation")) return false;
    // The index of the first key below the object itself: "objects" leads straight to objects,
    // while "templates" has the template's name in between. Any other top key gives the size,
    // which the next line refuses.
    const std::size_t first = keys.front() == "templates" ? 2 : keys.front() == "objects" ? 1 : keys.size();
    if (first >= keys.size()) return false;
    // Only "children" may stand between the object and its pose. The keys objects, children,
    // position pass, while objects, components, position do not. List indices are not among the
    // keys.
    return std::all_of(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end() - 1,
                       [](std::string_view key) { return key == "children"; });
}

// Takes _ and $ as well, so that a bare name that begins with either is told as one that lacks its
// quotes.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool StartsWithCurlyQuote(std::string_view rest) {
    return std::any_of(std::begin(CurlyQuotes), std::end(CurlyQuotes),
                       [&](auto quote) { return rest.starts_with(quote); });
}

// Takes a whole code point, never half of a surrogate pair, which `ReadEscape` has ruled out or
// joined before. 0xE9 takes the second branch and becomes the bytes C3 A9.
void AppendUtf8(std::string& text, unsigned code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<unsigned> HexNumber(std::string_view digits) {
    unsigned code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
    // `from_chars` stops quietly at the first character that is no digit, so "00G1" is caught by
    // its end. The size catches an escape cut short by the end of the text.
    if (digits.size() != 4 || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}

}  // namespace

std::string TextPlace::Described() const {
    return fmt::format("line {}, column {}", line, column);
}

// The new node points at this path's last one, so this path stays as it was and longer paths share
// its steps.
JsonPath JsonPath::Entry(std::size_t index) const {
    return JsonPath(std::make_shared<const Node>(Node{last, Step{.isEntry = true, .index = index}}));
}

JsonPath JsonPath::Member(std::string key) const {
    return JsonPath(std::make_shared<const Node>(Node{last, Step{.key = std::move(key)}}));
}

// Returns a reference, so the top and list entries, which have no key, need an empty string that
// outlives the call.
const std::string& JsonPath::Key() const {
    static const std::string None;
    return last && !last->step.isEntry ? last->step.key : None;
}

// The nodes link from the innermost step outwards, hence the reversal. In the result, the step at
// index i is the one taken inside the list or record at depth i; the top gives no steps.
std::vector<JsonPath::Step> JsonPath::Steps() const {
    std::vector<Step> steps;
    for (const Node* node = last.get(); node; node = node->outer.get()) steps.push_back(node->step);
    std::reverse(steps.begin(), steps.end());
    return steps;
}

// The top gives an empty text, which `JsonFile` leaves out of a message when it stands as a
// mistake's place.
std::string JsonPath::Described() const {
    std::string described;
    for (const Step& step : Steps()) {
        if (step.isEntry) {
            described += fmt::format("[{}]", step.index);
        } else {
            described += (described.empty() ? "" : ".") + Shown(step.key, MaxQuotedCharacters);
        }
    }
    return described;
}

// A list or record that is still open. `open` is the offset of its bracket, and `count` the number
// of its values that have ended, which is also the index of a list's current entry. `keys` maps
// each decoded key to the offset of its opening quote; `key` is the latest one, and `keyEnd` the
// offset just past its closing quote.
struct JsonLayout::Level {
    bool isRecord = false;
    std::size_t open = 0;
    std::size_t count = 0;
    std::unordered_map<std::string, std::size_t> keys;
    std::string key;
    std::size_t keyEnd = 0;

    [[nodiscard]] std::string_view Kind() const { return isRecord ? "record" : "list"; }
    [[nodiscard]] char Closing() const { return isRecord ? '}' : ']'; }
    /// Whether the value that it is at, a member's or an entry's, is the one that the step leads to.
    [[nodiscard]] bool IsAt(const JsonPath::Step& step) const {
        // Keys are compared as decoded, so one written with escapes matches the same key written
        // plainly.
        return isRecord ? !step.isEntry && step.key == key : step.isEntry && step.index == count;
    }
};

/// A value or key that a walk looks for.
struct JsonLayout::Target {
    std::vector<JsonPath::Step> steps;
    // Asks for the offset of the key's opening quote instead of the start of its value.
    bool isKey = false;
    /// How many of the open lists and records lie on the way to it.
    std::size_t along = 0;
    // Stays empty if the walk ends, or meets a mistake, before it gets there.
    std::optional<std::size_t> found;
};

/// Up to the first mistake, or up to the target when it looks for one. Each step returns false once it has found
/// either.
class JsonLayout::Walk {
public:
    // Keeps a reference to the layout and a view of its text, so the layout must outlive the walk
    // and its text must be in place already.
    Walk(const JsonLayout& fileLayout, Target* wanted) : layout(fileLayout), text(fileLayout.text), target(wanted) {}

    std::optional<Mistake> mistake;

    void Run() {
        if (text.starts_with(ByteOrderMark)) at = ByteOrderMark.size();
        while (SkipSpace()) {
            // `SkipSpace` also returns true at the end of the text, so the end has to be handled
            // before `Step` reads a character.
            if (at == text.size()) return AtEnd();
            if (!Step()) return;
        }
    }

private:
    // `FirstValue` and `FirstKey` hold only just after an opening bracket, the one place where a
    // list or record may close without a value before it. That lets [] pass while [1,] is refused.
    enum class Expect { Value, FirstValue, FirstKey, Key, Colon, CommaOrEnd };

    bool Fail(std::size_t offset, std::string problem) {
        mistake = Mistake{.where = layout.PlaceOf(offset), .problem = std::move(problem)};
        return false;
    }

    /// One of this project's own rules, which the parser does not know.
    bool Break(std::size_t offset, std::string place, std::string problem) {
        // The last argument is `isSyntax`: `JsonFile` throws such a mistake before it runs the
        // parser, while one from `Fail` waits for the parser to refuse the file too.
        mistake = Mistake{layout.PlaceOf(offset), std::move(place), std::move(problem), false};
        return false;
    }

    /// The parser takes a NUL byte for the end of a comment or of the file, and would read on, or stop, where an
    /// editor shows something else.
    bool RefuseNul(std::size_t offset) {
        return Break(offset, "",
                     "a NUL byte stands here: a file of JSON holds none, so delete it or save the file as "
                     "UTF-8");
    }

    [[nodiscard]] std::string Where(std::size_t offset) const { return layout.PlaceOf(offset).Described(); }

    // Returns false only for a mistake. Otherwise `at` is left on the next character that counts,
    // or at the end of the text.
    bool SkipSpace() {
        // The length is given because a view made from the literal alone would end before its NUL.
        static constexpr std::string_view LineEndOrNul("\r\n\0", 3);
        while (at < text.size()) {
            if (IsSpace(text[at])) {
                ++at;
            } else if (text[at] == '\0') {
                return RefuseNul(at);
            } else if (text.substr(at).starts_with("//")) {
                // Stops at a NUL as well, so that the next turn of the loop refuses it. The end of
                // the file closes such a comment too.
                at = std::min(text.find_first_of(LineEndOrNul, at), text.size());
            } else if (text.substr(at).starts_with("/*")) {
                const std::size_t end = text.find("*/", at + 2);
                if (end == std::string_view::npos) {
                    return Fail(at, "the comment that begins here is never closed by */");
                }
                if (const std::size_t nul = text.substr(at, end - at).find('\0'); nul != std::string_view::npos) {
                    return RefuseNul(at + nul);
                }
                at = end + 2;
            } else {
                return true;
            }
        }
        return true;
    }

    void AtEnd() {
        // The one good ending: a whole value has been read and nothing is open.
        if (levels.empty() && expect == Expect::CommaOrEnd) return;
        if (levels.empty()) return void(Fail(at, "the file holds nothing: expected a record, such as { }"));
        const Level& level = levels.back();
        if (level.isRecord && (expect == Expect::Colon || expect == Expect::Value)) {
            return void(Fail(at, fmt::format("the file ends before the value of \"{}\"", Shown(level.key))));
        }
        // Points at the bracket that opened rather than at the end of the file, as that is where
        // the author can see what is unclosed.
        Fail(level.open,
             fmt::format("the {} that opens here is never closed: a {} is missing before the end of the file",
                         level.Kind(), level.Closing()));
    }

    // Needs `at` on a character that is neither space nor comment, as `SkipSpace` leaves it. The
    // checks before the switch apply whatever is expected; the inside of a quoted text never comes
    // here, since `ReadText` takes it whole, so a curly quote or # in there is fine.
    bool Step() {
        const std::string_view rest = text.substr(at);
        if (rest.front() == '#') return Fail(at, "a comment begins with //, not with #");
        if (StartsWithCurlyQuote(rest)) {
            return Fail(at, "a curly quote, as a word processor writes it: the files take straight double quotes \"");
        }
        if (rest.starts_with(NoBreakSpace)) {
            return Fail(at, "a no-break space, as a word processor writes it: write an ordinary space");
        }
        if (rest.front() == '\'') return Fail(at, "the files take double quotes \", not single quotes '");
        if (const std::string minus = MinusNote(rest); !minus.empty()) return Fail(at, minus);
        switch (expect) {
            case Expect::Value:
            case Expect::FirstValue: return StepInValue();
            case Expect::FirstKey:
            case Expect::Key: return StepInKey();
            case Expect::Colon: return StepInColon();
            case Expect::CommaOrEnd: return StepAfterValue();
        }
        return false;
    }

    bool StepInValue() {
        const char c = text[at];
        if (c == '{' || c == '[') return Open(c == '{');
        if (c == ']' && expect == Expect::FirstValue) return Close();
        // `Value` in a list is expected only after a comma, so `lastComma` is the one to take
        // away.
        if (c == ']' && !levels.empty() && !levels.back().isRecord) {
            return Fail(lastComma, "a comma after the last entry of a list: take it away");
        }
        // What is left is a record whose member has no value yet, or a list that meets the bracket
        // of a record.
        if ((c == '}' || c == ']') && !levels.empty()) {
            const Level& level = levels.back();
            if (level.isRecord) {
                return Fail(at, fmt::format("expected the value of \"{}\" before the {}", Shown(level.key), c));
            }
            return Fail(at, fmt::format("expected ] to close the list that opens at {}, found }}", Where(level.open)));
        }
        if (c == '"') {
            const std::size_t start = at;
            // A value's text is read only to check it and to find its end.
            std::string ignored;
            return ReadText(ignored) && Ended(start);
        }
        if (c == '-' || IsDigit(c)) return ReadNumber();
        if (c == '.' && at + 1 < text.size() && IsDigit(text[at + 1])) {
            // For .5 the digits after the point are "5", so the message says to write 0.5, not .5.
            const std::string fraction = Shown(text.substr(at + 1, NumberLength(text.substr(at + 1))));
            return Fail(at, fmt::format("a number begins with a digit: write 0.{}, not .{}", fraction, fraction));
        }
        if (c == '+') return Fail(at, "a number takes no +: write 1, not +1");
        if (IsLetter(c)) return ReadWord();
        return Fail(at,
                    "expected a value here (a text in double quotes, a number, true, false, a list or a record), "
                    "found " +
                        Found(at));
    }

    bool StepInKey() {
        Level& level = levels.back();
        const char c = text[at];
        if (c == '}' && expect == Expect::FirstKey) return Close();
        if (c == '}') return Fail(lastComma, "a comma after the last entry of a record: take it away");
        if (IsLetter(c)) {
            return Fail(
                at, fmt::format("a name stands in double quotes: write \"{}\"", Shown(text.substr(at, WordLength()))));
        }
        // A digit on each side of the comma with nothing between, as in "scale": 0,3, means a
        // decimal comma. In a list the same text is two good entries, so only records are checked.
        // `lastComma` above 0 keeps the index before it within the text.
        if (IsDigit(c) && lastComma > 0 && IsDigit(text[lastComma - 1]) && lastComma + 1 == at) {
            return RefuseDecimalComma();
        }
        if (c != '"') return Fail(at, "expected a name in double quotes, found " + Found(at));

        const std::size_t start = at;
        std::string key;
        if (!ReadText(key)) return false;
        // Set before the checks below, as both `PlaceText` and `IsOnTheWay` read the current key
        // from the level.
        level.key = key;
        level.keyEnd = at;
        if (const auto earlier = level.keys.find(key); earlier != level.keys.end()) {
            return Break(start, PlaceText(),
                         fmt::format("expected each key only once, and \"{}\" stands at {} too", Shown(key),
                                     Where(earlier->second)));
        }
        level.keys.emplace(std::move(key), start);
        expect = Expect::Colon;
        // The target's last step is a member of the innermost level, so as many levels must be
        // open as the path has steps.
        if (target && target->isKey && IsOnTheWay() && levels.size() == target->steps.size()) return Reached(start);
        return true;
    }

    bool StepInColon() {
        const Level& level = levels.back();
        if (text[at] == ':') {
            ++at;
            expect = Expect::Value;
            return true;
        }
        if (text[at] == '=') return Fail(at, "a colon stands between a name and its value: write \"name\": value");
        // Points just past the key, since the next token may stand lines further down.
        return Fail(level.keyEnd, fmt::format("expected a colon after \"{}\"", Shown(level.key)));
    }

    bool StepAfterValue() {
        const char c = text[at];
        if (levels.empty()) {
            // `lastEnd` is just past the top value, so one less is its last character.
            return Fail(at, fmt::format("expected the end of the file, since the {} that holds everything closes at {}",
                                        topKind, Where(lastEnd - 1)));
        }
        const Level& level = levels.back();
        if (c == ',') {
            lastComma = at++;
            // Not `FirstKey` or `FirstValue`, so that a closing bracket right after the comma is
            // refused.
            expect = level.isRecord ? Expect::Key : Expect::Value;
            return true;
        }
        if (c == level.Closing()) return Close();
        if (c == '}' || c == ']') {
            return Fail(at, fmt::format("expected {} to close the {} that opens at {}, found {}", level.Closing(),
                                        level.Kind(), Where(level.open), c));
        }
        // "0.42 m": a unit, with a space before it, rather than a missing comma before a value such as true.
        const std::string_view word = text.substr(at, WordLength());
        // Must come before the check for a missing comma, which would take the unit for another
        // entry. The number has to end exactly where the last value did, with only spaces or tabs
        // up to the word: in "0.42 m" it ends at offset 4 and the unit begins at 5.
        if ((IsLetter(c) || c == '%') && word != "true" && word != "false" && word != "null" && !lastNumber.empty() &&
            lastNumber.data() + lastNumber.size() == text.data() + lastEnd &&
            text.substr(lastEnd, at - lastEnd).find_first_not_of(" \t") == std::string_view::npos) {
            // `lastNumber` is a view into `text`, so the distance between their pointers is its
            // offset.
            const auto start = static_cast<std::size_t>(lastNumber.data() - text.data());
            return RefuseUnit(text.substr(start, at - start + UnitLength()));
        }
        if (c == '"' || c == '{' || c == '[' || c == '-' || IsDigit(c) || IsLetter(c)) {
            // Over a line break the comma is missing at the end of the earlier line, so the
            // mistake is placed there and the later line is only named.
            if (text.substr(lastEnd, at - lastEnd).find_first_of("\r\n") != std::string_view::npos) {
                return Fail(lastEnd, fmt::format("expected a comma at the end of this line, as another entry follows "
                                                 "on line {}",
                                                 layout.PlaceOf(at).line));
            }
            return Fail(lastEnd, "expected a comma here, between two entries");
        }
        return Fail(at, fmt::format("expected a comma or a {}, found {}", level.Closing(), Found(at)));
    }

    /// What the nearest keys say of a unit written after a number, which depends on the field: "30 cm" is 0.3 for a
    /// length, and a scale has no unit.
    bool RefuseUnit(std::string_view written) {
        // Lists add no key: within objects[2].position[0] the keys are objects and position. The
        // views point into the open levels, which do not change here.
        std::vector<std::string_view> keys;
        for (const Level& level : levels) {
            if (level.isRecord) keys.emplace_back(level.key);
        }
        // Of the fields that the file's text leads to, a component's and an object's pose give their limits.
        const std::optional<Limits> limits = IsObjectPose(keys) ? std::optional(Limits{}) : ComponentFieldLimits(keys);
        const std::string note = UnitNote(written, limits ? QuantityOf(keys, *limits) : QuantityOf(keys), limits,
                                          fmt::format(", not {}", Shown(written)));
        if (note.empty()) {
            return Fail(at, fmt::format("{} is no number: a number is written with digits, a point and a power of ten "
                                        "after e, as one word",
                                        Shown(written)));
        }
        return Fail(at, note);
    }

    /// "0,3" in a record, where the parser reads 0 and then a key that is missing.
    bool RefuseDecimalComma() {
        const std::string fraction = Shown(text.substr(at, NumberLength(text.substr(at))));
        // With a point or power of ten already there, as in 1.5,3, joining the two parts would
        // give no number, so no correction is offered.
        if (lastNumber.find_first_of(".eE") != std::string_view::npos) {
            return Fail(lastComma, "a number takes a point, not a comma");
        }
        const std::string whole = Shown(lastNumber);
        return Fail(lastComma, fmt::format("a number takes a point, not a comma: write {}.{}, not {},{}", whole,
                                           fraction, whole, fraction));
    }

    /// The place of the value or key that the walk is at, as messages write it; or of the value that the level of that
    /// depth is.
    [[nodiscard]] std::string PlaceText(std::size_t depth = std::string::npos) const {
        JsonPath path;
        // Takes the step inside each level outside the given depth, so depth 0 names the top, as
        // an empty text.
        for (std::size_t i = 0; i < std::min(depth, levels.size()); ++i) {
            const Level& level = levels[i];
            path = level.isRecord ? path.Member(level.key) : path.Entry(level.count);
        }
        return path.Described();
    }

    /// The level of the first object too deep, where the open levels are objects within each other's children from the
    /// scene's "objects" or one of its "templates": what an author counts, rather than the file's levels.
    [[nodiscard]] std::optional<std::size_t> ObjectTooDeep() const {
        constexpr std::size_t First = 2;  ///< the top record, then "objects" or "templates"
        if (levels.size() <= First || !levels[0].isRecord) return std::nullopt;
        const bool isListOfObjects = levels[0].key == "objects" && !levels[1].isRecord;
        const bool isTemplate = levels[0].key == "templates" && levels[1].isRecord;
        if (!isListOfObjects && !isTemplate) return std::nullopt;
        // Each object takes two levels, its record and its list of children: an object at depth 1
        // is level 2, its children list level 3, and a child at depth 2 level 4.
        for (std::size_t depth = 1, i = First; i < levels.size() && levels[i].isRecord; ++depth, i += 2) {
            if (depth > MaxObjectLevels) return i;
            // Another key on the way, or no list under it, means that something other than objects
            // is nested so deeply, and the general message fits.
            if (levels[i].key != "children" || i + 1 == levels.size() || levels[i + 1].isRecord) return std::nullopt;
        }
        return std::nullopt;
    }

    /// Whether the value or key that the walk is at lies on the way to the target, or is the target.
    [[nodiscard]] bool IsOnTheWay() const {
        // Needs a target. `along` equals the depth only while every open level lies on the path,
        // which leaves just the innermost step to compare.
        const std::size_t depth = levels.size();
        if (target->along != depth || depth > target->steps.size()) return false;
        return depth == 0 || levels.back().IsAt(target->steps[depth - 1]);
    }

    /// Whether the value that starts here is the target.
    [[nodiscard]] bool IsTargetValue() const {
        return target && !target->isKey && levels.size() == target->steps.size() && IsOnTheWay();
    }

    bool Reached(std::size_t offset) {
        target->found = offset;
        return false;
    }

    bool Open(bool isRecord) {
        // Only reached at the limit for the file as a whole; `ObjectTooDeep` then looks for a
        // cause in terms of objects.
        if (levels.size() == MaxNesting) {
            if (const auto object = ObjectTooDeep()) {
                return Break(levels[*object].open, PlaceText(*object),
                             fmt::format("expected at most {} levels of objects", MaxObjectLevels));
            }
            return Break(at, "", fmt::format("expected at most {} levels of nesting", MaxNesting));
        }
        // Asked before the push, since the match is against the level that holds this value, not
        // the one it opens.
        if (IsTargetValue()) return Reached(at);
        const bool isOnTheWay = target && IsOnTheWay();
        levels.push_back({.isRecord = isRecord, .open = at});
        // On the way to objects[1].scale, `along` is 2 inside the list. Entry 0 opens level 3
        // without raising it, so nothing inside that entry can match.
        if (isOnTheWay) target->along = levels.size();
        ++at;
        expect = isRecord ? Expect::FirstKey : Expect::FirstValue;
        return true;
    }

    bool Close() {
        // Written at each close, so after the last one it names the list or record that holds the
        // whole file.
        topKind = levels.back().Kind();
        levels.pop_back();
        // Takes a closed level back off the path, so that `along` can equal the depth again for
        // the values that follow.
        if (target) target->along = std::min(target->along, levels.size());
        ++at;
        return Ended(std::string_view::npos);
    }

    /// A value that began at `start` (npos for a list or record, which `Open` saw) ends where the walk is.
    bool Ended(std::size_t start) {
        // A text, number or word is matched only once it has been read whole. This comes before
        // the count goes up, as a list compares that count with the wanted index.
        if (start != std::string_view::npos && IsTargetValue()) return Reached(start);
        if (!levels.empty()) ++levels.back().count;
        lastEnd = at;
        expect = Expect::CommaOrEnd;
        return true;
    }

    // Begins on the opening quote and, on success, leaves `at` just past the closing one, with the
    // escapes resolved in `decoded`.
    bool ReadText(std::string& decoded) {
        const std::size_t start = at++;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                ++at;
                return true;
            }
            if (c == '\\') {
                if (!ReadEscape(decoded)) return false;
                continue;
            }
            if (c == '\n' || c == '\r') return Unclosed(start);
            if (c == '\t') return Fail(at, "a tab stands in this text: write \\t, or spaces");
            // Before the check for control characters, since a NUL is refused even where the
            // parser would let it pass.
            if (c == '\0') return RefuseNul(at);
            if (static_cast<unsigned char>(c) < 0x20) {
                return Fail(at, "an invisible control character stands here: delete it");
            }
            const std::size_t length = Utf8SequenceLength(text.substr(at));
            if (length == 0) return Fail(at, "this text holds bytes that are not UTF-8: save the file as UTF-8");
            decoded += text.substr(at, length);
            at += length;
        }
        return Unclosed(start);
    }

    bool Unclosed(std::size_t start) {
        // Runs from the opening quote to the end of the line or file. A curly quote in it is the
        // likeliest reason that no straight one closed the text.
        const std::string_view written = text.substr(start, at - start);
        if (std::any_of(std::begin(CurlyQuotes), std::end(CurlyQuotes),
                        [&](auto quote) { return written.find(quote) != std::string_view::npos; })) {
            return Fail(start,
                        "the text that begins here ends with a curly quote, as a word processor writes it: the "
                        "files take straight double quotes \"");
        }
        return Fail(start, "the text that begins here is never closed: a \" is missing before the end of its line");
    }

    bool ReadEscape(std::string& decoded) {
        const std::size_t start = at;
        // A backslash that ends the file gives '\0' here, which fails below before `at` is used
        // again.
        const char kind = at + 1 < text.size() ? text[at + 1] : '\0';
        at += 2;
        static constexpr std::string_view Simple = "\"\\/bfnrt";
        static constexpr std::string_view Meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t index = Simple.find(kind); kind != '\0' && index != std::string_view::npos) {
            // The two lists run in parallel: n is at index 5 of the first, and the line feed at
            // index 5 of the second.
            decoded += Meant[index];
            return true;
        }
        if (kind != 'u') {
            return Fail(start,
                        "a backslash in a text begins an escape such as \\n or \\\": write \\\\ for a backslash "
                        "itself, or / between the folders of a path");
        }
        const auto code = HexNumber(text.substr(at, 4));
        if (!code) return Fail(start, "a \\u in a text takes four hexadecimal digits, such as \\u00E9");
        at += 4;
        if (*code < 0xD800 || *code > 0xDFFF) {
            AppendUtf8(decoded, *code);
            return true;
        }
        const auto low = text.substr(at).starts_with("\\u") ? HexNumber(text.substr(at + 2, 4)) : std::nullopt;
        // Refuses a second half that comes first, and a first half that no second half follows
        // directly.
        if (*code > 0xDBFF || !low || *low < 0xDC00 || *low > 0xDFFF) {
            return Fail(start,
                        "this \\u is half of a pair that stands for one character: write both halves, or the "
                        "character itself");
        }
        at += 6;
        // Each half carries ten bits. For D83D and DE00 that is 0x10000 + 0xF400 + 0x200, which is
        // 0x1F600.
        AppendUtf8(decoded, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
        return true;
    }

    bool ReadNumber() {
        const std::size_t start = at;
        // Moves past a run of digits and tells whether there was at least one.
        const auto digits = [&] {
            const std::size_t first = at;
            while (at < text.size() && IsDigit(text[at])) ++at;
            return at > first;
        };
        if (text[at] == '-') ++at;
        // A leading 0 stands alone before the point or the power of ten, so a further digit is
        // refused rather than read on.
        if (at < text.size() && text[at] == '0') {
            ++at;
            if (at < text.size() && IsDigit(text[at])) return RefuseLeadingZero(start);
            if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) return RefuseHexadecimal(start);
        } else if (!digits()) {
            return Fail(start, "expected a digit after the -");
        }
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (!digits()) return Fail(at - 1, "expected a digit after the point, as in 1.0");
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!digits()) return Fail(start, "expected a power of ten after the e, as in 1e3");
        }
        const std::string_view number = text.substr(start, at - start);
        if (at < text.size() && (IsLetter(text[at]) || text[at] == '%')) {
            return RefuseUnit(text.substr(start, at - start + UnitLength()));
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The same error can stand for a number too close to zero, which is let through; only one
        // that is too large is a mistake.
        if (error == std::errc::result_out_of_range && IsTooLarge(number)) {
            return Fail(start, "this number is too large");
        }
        // Kept for a number that passed every check, so that a unit or a decimal comma that comes
        // next can quote it.
        lastNumber = number;
        return Ended(start);
    }

    bool RefuseLeadingZero(std::size_t start) {
        const std::string_view written = text.substr(start, NumberLength(text.substr(start)));
        const std::string_view sign = written.substr(0, written.starts_with('-') ? 1 : 0);
        std::string_view meant = written.substr(sign.size());
        meant.remove_prefix(std::min(meant.find_first_not_of('0'), meant.size()));
        // Puts back the one zero that a number needs when no digit is left in front: 00.5 is
        // stripped to .5 and becomes 0.5, and 000 becomes 0. For -007 the sign is set aside first,
        // which gives -7.
        const std::string zero = meant.empty() || !IsDigit(meant.front()) ? "0" : "";
        return Fail(start, fmt::format("a number does not begin with 0: write {}{}{}, not {}", sign, zero, Shown(meant),
                                       Shown(written)));
    }

    /// "0x10", which a programmer writes for 16.
    bool RefuseHexadecimal(std::size_t start) {
        // Fifteen hexadecimal digits take 60 bits, so they fit the type of `value`.
        constexpr std::size_t MostDigits = 15;
        // `at` is on the x, which `WordLength` counts too. For 0x10 the word is x10, the digits
        // are 10 and the value is 16.
        const std::string_view digits = text.substr(at + 1, WordLength() - 1);
        unsigned long long value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        const std::string_view written = text.substr(start, at + 1 + digits.size() - start);
        if (digits.empty() || digits.size() > MostDigits || error != std::errc() ||
            end != digits.data() + digits.size()) {
            return Fail(start, fmt::format("a number is written in decimal, not as {}", Shown(written)));
        }
        return Fail(start, fmt::format("a number is written in decimal: write {}{}, not {}",
                                       text[start] == '-' ? "-" : "", value, Shown(written)));
    }

    bool ReadWord() {
        const std::size_t start = at;
        const std::string_view word = text.substr(at, WordLength());
        at += word.size();
        if (word == "true" || word == "false" || word == "null") return Ended(start);

        std::string lower(word);
        // Sets the bit that turns an ASCII capital into its small letter. Other characters may
        // change oddly, which does no harm as the result is only compared with three words.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c | 0x20; });
        if (lower == "true" || lower == "false" || lower == "null") {
            return Fail(start, "write true, false and null in small letters");
        }
        // Takes the text up to the next comma, closing bracket or line end, so that a phrase of
        // several words, such as big red box, is quoted as a whole.
        const std::size_t end = text.find_first_of(",}]\r\n", start);
        std::string written = Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start));
        // A long run is more than a message should repeat, so only its first word is quoted.
        if (CharacterCount(written) > MaxQuotedCharacters) written = word;
        return Fail(start, fmt::format("a text stands in double quotes: write \"{}\"", Shown(written)));
    }

    /// Of the unit that stands where the walk is, "cm" or "%".
    [[nodiscard]] std::size_t UnitLength() const { return text[at] == '%' ? 1 : WordLength(); }

    // Counts from `at`, and takes digits and hyphens after the first letter too, so that a name
    // such as left-arm stays in one piece.
    [[nodiscard]] std::size_t WordLength() const {
        std::size_t end = at;
        while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]) || text[end] == '-')) ++end;
        return end - at;
    }

    /// What stands there, as an author sees it.
    [[nodiscard]] std::string Found(std::size_t offset) const {
        const std::size_t length = Utf8SequenceLength(text.substr(offset));
        if (length == 0) return "a byte that is not UTF-8 (save the file as UTF-8)";
        const std::string_view character = text.substr(offset, length);
        const std::string shown = Shown(character);
        if (length == 1 && static_cast<unsigned char>(character.front()) < 0x20) {
            return fmt::format("an invisible control character, {}", shown);
        }
        // `Shown` changes a character that cannot be seen as it is, so a difference means that the
        // author needs to be told so.
        return shown == character ? shown : fmt::format("an invisible character, {}", shown);
    }

    const JsonLayout& layout;
    std::string_view text;
    Target* target;
    std::size_t at = 0;
    Expect expect = Expect::Value;
    std::vector<Level> levels;
    // 0 until a comma has been accepted. No accepted comma can stand at offset 0, as a value has
    // to come before it.
    std::size_t lastComma = 0;
    // The offset just past the last value that ended.
    std::size_t lastEnd = 0;
    /// The number that was read last, so that a unit written after it is told as such.
    std::string_view lastNumber;
    // Keeps this word when the top value is no list or record, as nothing is then closed.
    std::string_view topKind = "value";
};

JsonLayout::JsonLayout(std::string fileText) : text(std::move(fileText)) {
    Walk walk(*this, nullptr);
    // Runs on a text that is already in place, which the walk views and `PlaceOf` reads.
    walk.Run();
    mistake = std::move(walk.mistake);
}

std::optional<TextPlace> JsonLayout::ValueAt(const JsonPath& path) const {
    return Find(path, false);
}

std::optional<TextPlace> JsonLayout::KeyAt(const JsonPath& path) const {
    // The top and list entries have no key, so the place of the value itself is given for them.
    return Find(path, !path.IsTop() && !path.Key().empty());
}

// Gives nothing when the path leads to no value, or when a mistake comes before it; `JsonFile`
// then names the path alone.
std::optional<TextPlace> JsonLayout::Find(const JsonPath& path, bool isKey) const {
    Target target{.steps = path.Steps(), .isKey = isKey};
    Walk(*this, &target).Run();
    return target.found ? std::optional(PlaceOf(*target.found)) : std::nullopt;
}

TextPlace JsonLayout::PlaceOf(std::size_t offset) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    TextPlace place;
    // A byte order mark is invisible in an editor, so it takes up no column of the first line.
    std::size_t lineStart = before.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (std::size_t i = lineStart; i < before.size(); ++i) {
        // The pair \r\n counts once, at its \n, and a lone \r counts too. In "a\r\nbc" the c at
        // offset 4 is on the second line, whose start is offset 3, in column 2.
        const bool isBreak = before[i] == '\n' || (before[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        if (isBreak) {
            ++place.line;
            lineStart = i + 1;
        }
    }
    // Counts characters, not bytes, so that an accented letter before the place moves the column
    // by one, as in an editor.
    place.column = CharacterCount(before.substr(lineStart)) + 1;
    return place;
}

}  // namespace app
