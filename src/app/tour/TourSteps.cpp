/*
 * Turns one line of a tour into an action that can be played later. `ParseStep` matches the first
 * word against `Verbs` and hands the line to that verb's parser, which takes its arguments off in
 * order and returns a closure. The parsers here do their reading and refusing while the line is
 * parsed; their closures hold copies of the values and only call the `TourPlayer`. The order of
 * reads in a parser is therefore the order of the arguments in the tour.
 */
#include "app/tour/TourSteps.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "app/tour/PhoneSteps.h"
#include "app/tour/TourLine.h"
#include "app/tour/TourPlayer.h"

namespace app {
namespace {

constexpr Limits ScreenFraction{0.0f, 1.0f};
// The bounds are reciprocals (1 / 20 = 0.05), so a pinch can shrink as far as it can enlarge.
constexpr Limits PinchFactor{0.05f, 20.0f};
constexpr Limits ScrollNotches{-1000.0f, 1000.0f};
constexpr std::size_t MaxNameBytes = 255;  ///< of a file's or a folder's own name

// Takes two numbers off the line, x first and then y, so a caller that needs two points calls it
// twice in a row.
Vector2 ReadScreenFraction(TourLine& line) {
    const float x = line.Number("a fraction of the screen", ScreenFraction, Quantity::Fraction);
    return {x, line.Number("a fraction of the screen", ScreenFraction, Quantity::Fraction)};
}

/// A tour may come from anyone, so it writes nowhere but under the output folder.
std::string ReadOutputName(TourLine& line) {
    // Copied before the name is taken, so that a refusal is raised on the line as it stood at the
    // name and not after it.
    const TourLine atName = line;
    const std::string name = line.FileName();
    // The system would end the name at the NUL, and write another file than the one named.
    if (name.find('\0') != std::string::npos) atName.Refuse("a file name without a NUL byte");
    // Normalising works on the text alone and folds inner steps back: "shots/../a.png" becomes
    // "a.png", while "shots/../../a.png" becomes "../a.png". In a relative path ".." can then
    // remain only at the front, so looking at the first part is enough.
    const auto path = std::filesystem::path(name).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") atName.Refuse("a file name within the output folder");
    for (const auto& part : path) {
        // The limit holds for each part between slashes, not for the whole path: a part of 255
        // bytes passes and one of 256 is refused.
        if (part.native().size() > MaxNameBytes) {
            atName.Refuse(
                fmt::format("a shorter file name (the system takes at most {} bytes between slashes)", MaxNameBytes));
        }
    }
    return path;
}

TourAction Wait(TourLine& line) {
    // The word has to be tried before a number is read, since both forms stand in the same place.
    if (line.Take("end")) return PhoneSteps::WaitForRecordingsEnd;
    return [seconds = line.Seconds()](TourPlayer& player) { player.Wait(seconds); };
}

TourAction Tap(TourLine& line) {
    if (line.IsAtQuotedText()) return [name = line.QuotedText()](TourPlayer& player) { player.TapObject(name); };
    // The count is checked only when something follows the verb; a bare "tap" goes straight on to
    // the read of x.
    if (!line.IsAtEnd()) line.ExpectNumbers(2, "x and y");
    return [at = ReadScreenFraction(line)](TourPlayer& player) { player.Tap(at); };
}

TourAction Press(TourLine& line) {
    const std::string caption = line.QuotedText();
    // Without a number the press has a length of 0 seconds.
    const float seconds = line.IsAtEnd() ? 0.0f : line.Seconds();
    return [=](TourPlayer& player) { player.Press(caption, seconds); };
}

TourAction Drag(TourLine& line) {
    line.ExpectNumbers(5, "x and y of the start, x and y of the end, and seconds");
    const Vector2 from = ReadScreenFraction(line);
    const Vector2 to = ReadScreenFraction(line);
    const float seconds = line.Seconds();
    MouseButton button = MouseButton::Left;
    // `Choice` gives the position in the list, so "right" has to stay first for 0 to mean the
    // right button. With nothing after the seconds, the left button drags.
    if (!line.IsAtEnd()) button = line.Choice(Names("right", "middle")) == 0 ? MouseButton::Right : MouseButton::Middle;
    return [=](TourPlayer& player) { player.Drag(from, to, seconds, button); };
}

TourAction Pinch(TourLine& line) {
    line.ExpectNumbers(3, "factor, degrees and seconds");
    const float factor = line.Number("a factor", PinchFactor, Quantity::Factor);
    const float degrees = line.Number("degrees", {}, Quantity::Angle);
    const float seconds = line.Seconds();
    return [=](TourPlayer& player) { player.Pinch(factor, degrees, seconds); };
}

TourAction HoldKey(TourLine& line) {
    // The position of the chosen name is cast to the enum, so `NamesOf(Key{})` must list the names
    // in the order of `Key`'s values, counted from 0 without gaps.
    const auto key = static_cast<Key>(line.Choice(NamesOf(Key{})));
    return [key, seconds = line.Seconds()](TourPlayer& player) { player.HoldKey(key, seconds); };
}

/// The mouse stays at the screen's middle unless a point is given.
TourAction Scroll(TourLine& line) {
    const int notches = line.WholeNumber("a whole number of notches", ScrollNotches);
    // "shift" is tried before and after the point, so "scroll 3", "scroll 3 shift" and "scroll 3
    // 0.2 0.8 shift" can each be read. Once it was taken here, no point is read.
    bool withShift = line.Take("shift");
    Vector2 at(0.5f);
    if (!withShift && !line.IsAtEnd()) {
        at = ReadScreenFraction(line);
        withShift = line.Take("shift");
    }
    return [=](TourPlayer& player) { player.Scroll(notches, at, withShift); };
}

TourAction Expect(TourLine& line) {
    return [text = line.QuotedText()](TourPlayer& player) { player.ExpectText(text); };
}

TourAction ExpectNot(TourLine& line) {
    return [text = line.QuotedText()](TourPlayer& player) { player.ExpectNoText(text); };
}

TourAction ExpectLog(TourLine& line) {
    return [text = line.QuotedText()](TourPlayer& player) { player.ExpectLog(text); };
}

/// The name's ending says which kind of picture to write: a picture is read as PNG or JPEG, and so it is written.
TourAction Picture(TourLine& line) {
    const TourLine atName = line;
    const std::string name = ReadOutputName(line);
    std::string ending = std::filesystem::path(name).extension().string();
    // "Shot.JPG" is thus taken as a JPEG, while the file keeps its name as written. The parameter
    // is an `unsigned char` because `std::tolower` is undefined for negative values, which a plain
    // `char` may hold.
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ending != ".png" && ending != ".jpg" && ending != ".jpeg") {
        atName.Refuse("a picture's name that ends in .png, .jpg or .jpeg");
    }
    const auto kind = ending == ".png" ? TourPlayer::PictureKind::Png : TourPlayer::PictureKind::Jpeg;
    return [name, kind](TourPlayer& player) { player.SavePicture(name, kind); };
}

TourAction Report(TourLine& line) {
    return [name = ReadOutputName(line)](TourPlayer& player) { player.SaveReport(name); };
}

// A new verb needs only a row in `Verbs`, as `ParseStep` draws its list of words from there.
struct Verb {
    std::string_view word;
    TourAction (*parse)(TourLine&);
};

// clang-format off
constexpr Verb Verbs[] = {
    {"wait", Wait},
    {"tap", Tap},
    {"press", Press},
    {"drag", Drag},
    {"pinch", Pinch},
    {"key", HoldKey},
    {"scroll", Scroll},
    {"move", PhoneSteps::Move},
    {"device", PhoneSteps::Device},
    {"expect", Expect},
    {"expect-not", ExpectNot},
    {"expect-log", ExpectLog},
    {"picture", Picture},
    {"report", Report},
};
// clang-format on

}  // namespace

TourAction ParseStep(TourLine& line) {
    std::vector<std::string_view> words;
    // The words are in the order of the table, so the position that `Choice` returns also picks
    // the parser.
    for (const Verb& verb : Verbs) words.push_back(verb.word);
    TourAction action = Verbs[line.Choice(words)].parse(line);
    // The end is checked once here for every verb, so a parser may leave what it does not know on
    // the line.
    line.ExpectEnd();
    return action;
}

}  // namespace app
