/*
 * Runs the whole program on files that each hold one slip in a number or word, and checks that it
 * refuses them with the right advice. Each `Slip` pairs a file template with the wrong value, a
 * part of the expected message and the corrected value. `NumberSlip::Run` fills the template,
 * writes it to a temporary folder, starts the program and captures stderr. The test then feeds the
 * corrected value back, so advice that the program would itself refuse fails too. A last test asks
 * the component catalogue directly for limits.
 */
#include <regex>

#include <fmt/core.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Program.h"
#include "app/files/ComponentCatalogue.h"
#include "app/tour/Tour.h"
#include "engine/core/FileError.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using testing::HasSubstr;

// Decides under which name and option `Run` hands the text to the program. The enum is scoped, so
// its `Tour` does not hide the class `Tour` that the test constructs.
enum class Kind { Scene, Room, Tour };

/// A mistake that an author made, what the program tells of it, and what the author meant, which it must take. An
/// empty `meant` is one that the message must not guess: it writes no number.
struct Slip {
    Kind kind;
    std::string_view file;  ///< with {} where the author's value stands
    // Put into `file` as it stands, quotes included. With quotes the value is a valid JSON string
    // of the wrong type; without them, 30 cm is a syntax error. The two take different ways
    // through the reader, so many slips come in both forms.
    std::string written;
    // Only a part of the message has to match. Where it ends in a line break, it also proves that
    // the program adds nothing after it.
    std::string told;
    // Replaces `written` in the same template, so it must have the same shape: for `Fill` that is
    // the key with its value, for a tour the whole step.
    std::string meant;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Slip`.
// Without it, a failure would show the slip as raw bytes.
void PrintTo(const Slip& slip, std::ostream* out) {
    *out << slip.written;
}

// Doubled braces are fmt's way to write one brace, and the single {} takes the value. Columns in
// the messages count the filled text: with 1e300 m the number starts at column 31 and its unit
// stands at column 37, which is the column that slip expects.
constexpr std::string_view Position = R"({{ "objects": [ {{ "position": [{}, 0, 0] }} ] }})";
constexpr std::string_view Scale = R"({{ "objects": [ {{ "scale": {} }} ] }})";
constexpr std::string_view Volume =
    R"({{ "objects": [ {{ "components": {{ "AudioSource": {{ "volume": {} }} }} }} ] }})";
// Takes a key with its value rather than a value alone, so that the slips can reach both
// `maxLevel` and `useScannedFloor`.
constexpr std::string_view Fill =
    R"({{ "objects": [ {{ "components": {{ "ModulePlacement": {{}}, "RoomFill": {{ {} }} }} }} ] }})";
// In a room the two forms are told apart: "270 cm" in quotes is answered with 2.7, while 270 cm
// without them gets advice that names no number.
constexpr std::string_view RoomHeight = R"({{ "corners": [[0, 0], [4, 0], [4, 4], [0, 4]], "height": {} }})";
constexpr std::string_view Rotation = R"({{ "objects": [ {{ "rotation": [0, {}, 0] }} ] }})";
// This size has no unit that the program knows, so even 5 cm, which a position would turn into
// 0.05, must be answered without a number.
constexpr std::string_view TextSize =
    R"({{ "objects": [ {{ "components": {{ "TextRenderer": {{ "size": {} }} }} }} ] }})";
constexpr std::string_view TextPivot =
    R"({{ "objects": [ {{ "components": {{ "TextRenderer": {{ "pivot": [{}, 1] }} }} }} ] }})";
// Covers a unit with a prefix, as 2.4 kW becomes 2400, and one that only resembles it: kWh must
// not be read as kW with a letter to spare.
constexpr std::string_view Watts = R"({{ "objects": [ {{ "components": {{ "SchoolRoom": {{ "watts": {} }} }} }} ] }})";
// A tour has no frame around its steps, so the slip writes the whole line.
constexpr std::string_view Line = "{}";

// The order does not matter, as each entry becomes a test of its own. When a field's range or a
// message changes in the program, the entries that quote it must change with it.
const Slip Slips[] = {
    // A unit is turned into the field's own, or the field is said to have none.
    {Kind::Scene, Fill, R"("maxLevel": "30 cm")", R"(found "30 cm": a length stands alone, in metres: write 0.3)",
     R"("maxLevel": 0.3)"},
    {Kind::Scene, Fill, R"("maxLevel": 30 cm)", "a length stands alone, in metres: write 0.3, not 30 cm",
     R"("maxLevel": 0.3)"},
    {Kind::Scene, Position, R"("-90 cm")", R"(found "-90 cm": a length stands alone, in metres: write -0.9)", "-0.9"},
    {Kind::Room, RoomHeight, R"("270 cm")", R"(found "270 cm": a length stands alone, in metres: write 2.7)", "2.7"},
    {Kind::Scene, Scale, R"("42 mm")", R"(found "42 mm": this number is a factor, and has no unit)", ""},
    {Kind::Scene, Scale, "42 mm", "this number is a factor, and has no unit: write the factor that was meant", ""},
    {Kind::Scene, Volume, R"("50 %")", R"(found "50 %": a share stands alone, as a fraction from 0 to 1: write 0.5)",
     "0.5"},
    {Kind::Scene, Volume, "50%", "a share stands alone, as a fraction from 0 to 1: write 0.5, not 50%", "0.5"},
    {Kind::Tour, Line, "wait 500ms", R"(found "500ms": a time stands alone, in seconds: write 0.5, not 500ms)",
     "wait 0.5"},
    {Kind::Tour, Line, "wait 1min", "a time stands alone, in seconds: write 60, not 1min", "wait 60"},
    {Kind::Tour, Line, "wait 0.5s", "a time stands alone, in seconds: write 0.5, not 0.5s", "wait 0.5"},
    {Kind::Tour, Line, "wait 500 ms", R"(found "ms": a time stands alone, in seconds: write 0.5, not 500 ms)",
     "wait 0.5"},
    {Kind::Tour, Line, "move 0 1.4 0 90deg 0 1", "an angle stands alone, in degrees: write 90", "move 0 1.4 0 90 0 1"},
    {Kind::Scene, Position, R"("0.5 km")", R"(found "0.5 km": a length stands alone, in metres: write 500)", "500"},
    {Kind::Scene, Rotation, R"("90 deg")", R"(found "90 deg": an angle stands alone, in degrees: write 90)", "90"},
    {Kind::Scene, Watts, R"("2.4 kW")", R"(found "2.4 kW": a power stands alone, in watts: write 2400, without quotes)",
     "2400"},
    {Kind::Tour, Line, "tap 50% 50%", "a share stands alone, as a fraction from 0 to 1: write 0.5, not 50%",
     "tap 0.5 0.5"},
    // A field from 0 to 1 is a fraction, whatever its record.
    {Kind::Scene, TextPivot, R"("50 %")", R"(found "50 %": a share stands alone, as a fraction from 0 to 1: write 0.5)",
     "0.5"},
    // A unit that the field's own does not know is never dropped, which would keep a number that it did not mean.
    {Kind::Scene, TextSize, R"("5 cm")",
     R"(found "5 cm": a number stands alone, without a unit: write it in the unit that the reference gives this field)",
     ""},
    {Kind::Scene, Watts, R"("2.4 kWh")",
     R"(found "2.4 kWh": a power stands alone, in watts: write the number of watts)", ""},
    // The number meant, where the field takes it, and else its range.
    {Kind::Tour, Line, "wait 60min", "a time stands alone, in seconds: write 3600, not 60min", "wait 3600"},
    {Kind::Tour, Line, "wait 61min",
     R"(found "61min": a time stands alone, in seconds: 61min is 3660, which lies outside the range from 0 to 3600)",
     ""},
    {Kind::Tour, Line, "wait 2h", "a time stands alone, in seconds: 2h is 7200, which lies outside the range", ""},
    {Kind::Tour, Line, "wait 90 min",
     R"(found "min": a time stands alone, in seconds: 90 min is 5400, which lies outside the range from 0 to 3600)",
     ""},
    {Kind::Scene, Fill, R"("maxLevel": "5 cm")", "a length stands alone, in metres: write 0.05, without quotes",
     R"("maxLevel": 0.05)"},
    {Kind::Scene, Fill, R"("maxLevel": "2 cm")",
     R"(found "2 cm": a length stands alone, in metres: 2 cm is 0.02, which lies outside the range from 0.05 to 100)",
     ""},
    {Kind::Scene, Fill, R"("maxLevel": 2 cm)",
     "a length stands alone, in metres: 2 cm is 0.02, which lies outside the range from 0.05 to 100\n", ""},
    {Kind::Scene, Fill, R"("maxLevel": 5 cm)", "a length stands alone, in metres: write 0.05, not 5 cm",
     R"("maxLevel": 0.05)"},
    {Kind::Scene, Position, "2 cm", "a length stands alone, in metres: write 0.02, not 2 cm", "0.02"},
    {Kind::Room, RoomHeight, "270 cm",
     "a length stands alone, in metres: write the number of metres that the field takes, not 270 cm", ""},
    {Kind::Scene, Fill, R"("maxLevel": "10000 cm")", "a length stands alone, in metres: write 100, without quotes",
     R"("maxLevel": 100)"},
    {Kind::Scene, Fill, R"("maxLevel": "150 m")", "150 m is 150, which lies outside the range from 0.05 to 100", ""},
    {Kind::Scene, Fill, R"("maxLevel": "0.01")",
     R"(found "0.01", which lies outside the range from 0.05 to 100; a number stands without quotes)", ""},
    // Beyond what a number holds, or too near 0 to be told from it.
    {Kind::Scene, Position, R"("1e999")", R"(found "1e999": this number is too large)", ""},
    {Kind::Scene, Position, R"("1e308 km")", R"(found "1e308 km": this number is too large)", ""},
    {Kind::Scene, Position, "1e308 km", "this number is too large", ""},
    {Kind::Scene, Position, "1e300 m", "line 1, column 37: this number is too large\n", ""},
    {Kind::Scene, Position, R"("1e999 cm")", R"(found "1e999 cm": this number is too large)", ""},
    {Kind::Scene, Position, "\"" + std::string(400, '9') + " cm\"", "this number is too large", ""},
    {Kind::Scene, Position, R"("1e-400 m")", R"(found "1e-400 m": this number is too small to tell from 0)", ""},
    {Kind::Scene, Position, R"("1e-40 mm")", R"(found "1e-40 mm": this number is too small to tell from 0)", ""},
    {Kind::Tour, Line, "wait 1e400ms", R"(found "1e400ms": this number is too large)", ""},
    {Kind::Tour, Line, "tap 0.5", "line 1: expected 2 numbers (x and y), found 1\n", "tap 0.5 0.5"},
    {Kind::Tour, Line, "move 0 1.4 \u22120.9 0 0 1",
     "a typographic minus, as a word processor writes it: write -0.9, with the ordinary minus",
     "move 0 1.4 -0.9 0 0 1"},
    {Kind::Tour, Line, "move 0 1.4 0 0 1", "line 1: expected 6 numbers (x, y, z, yaw, pitch and seconds), found 5\n",
     "move 0 1.4 0 0 0 1"},
    // What is no number, or no number in range, is not made one.
    {Kind::Scene, Position, R"("4 2 cm")", "found \"4 2 cm\"\n", ""},
    {Kind::Scene, Position, "4_2", "4_2 is no number", ""},
    {Kind::Tour, Line, "wait 1e999", "found \"1e999\", which lies outside that range\n", ""},
    // The author's own number, written as the files take it.
    {Kind::Scene, Position, "01", "a number does not begin with 0: write 1, not 01", "1"},
    {Kind::Scene, Position, "-007.5", "a number does not begin with 0: write -7.5, not -007.5", "-7.5"},
    {Kind::Scene, Position, "00.25", "a number does not begin with 0: write 0.25, not 00.25", "0.25"},
    {Kind::Scene, Position, "0x10", "a number is written in decimal: write 16, not 0x10", "16"},
    {Kind::Scene, Scale, "0,3", "a number takes a point, not a comma: write 0.3, not 0,3", "0.3"},
    {Kind::Scene, Position, ".3", "a number begins with a digit: write 0.3, not .3", "0.3"},
    {Kind::Scene, Position, "\u22120.9", "a typographic minus, as a word processor writes it: write -0.9", "-0.9"},
    {Kind::Scene, Position, "\"\u22120.9\"",
     "a typographic minus, as a word processor writes it: write -0.9, with the ordinary minus, without quotes", "-0.9"},
    {Kind::Scene, Position, "\u20130.9",
     "an en dash, as a word processor writes it: write -0.9, with the ordinary minus", "-0.9"},
    {Kind::Scene, Position, "\"\u20130.9\"", "an en dash, as a word processor writes it: write -0.9", "-0.9"},
    {Kind::Scene, Position, "\"\u22122 cm\"",
     "a typographic minus, as a word processor writes it: write the ordinary minus -", ""},
    {Kind::Scene, Fill, R"("useScannedFloor": "false")",
     R"(found "false": take the quotes away, as true and false stand without them)", R"("useScannedFloor": false)"},
    {Kind::Tour, Line, "tap 0.2, 0.42", R"(found "0.2,": leave the comma out, as the numbers of a step stand apart)",
     "tap 0.2 0.42"},
    {Kind::Tour, Line, "wiat 1", R"(found "wiat", perhaps a slip for "wait")", "wait 1"},
};

// GoogleTest makes a new fixture for each slip, and with it a new folder, so no test finds the
// files of another.
class NumberSlip : public testing::TestWithParam<Slip> {
protected:
    /// The status, with what the program told in `told`.
    ExitStatus Run(const std::string& value, std::string& told) {
        const Slip& slip = GetParam();
        // fmt checks a format at compile time unless told otherwise, and this one is only known
        // when the slip is chosen.
        const std::string text = fmt::format(fmt::runtime(slip.file), value);
        std::vector<std::string> arguments{"omvira", "--headless", "--out", folder.Path()};
        if (slip.kind == Kind::Scene) arguments.push_back(folder.Write("scene.json", text));
        if (slip.kind == Kind::Room) arguments.insert(arguments.end(), {"--ar", folder.Write("room.json", text)});
        // A tour needs a scene to play in. The empty one has nothing in it that could be refused,
        // which leaves the tour as the cause.
        if (slip.kind == Kind::Tour) {
            arguments.insert(arguments.end(),
                             {folder.Write("scene.json", "{}"), "--tour", folder.Write("a.tour", text)});
        }
        // Collected only once `arguments` is complete: a later push_back could move the strings
        // and leave these pointers dangling.
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        // Only one capture of stderr may be open at a time, so it has to end within `Run`, which a
        // test calls twice.
        testing::internal::CaptureStderr();
        const ExitStatus status = RunProgram(pointers);
        told = testing::internal::GetCapturedStderr();
        return status;
    }

    TempFolder folder;
};

TEST_P(NumberSlip, TellsWhatWasMeantAndTakesIt) {
    const Slip& slip = GetParam();
    std::string told;
    // The status tells a refusal of the input from any other failure, which might print similar
    // words.
    EXPECT_EQ(Run(slip.written, told), InputRefused);
    EXPECT_THAT(told, HasSubstr(slip.told));
    if (slip.meant.empty()) {
        static const std::regex writesNumber("write -?[0-9]");
        // Searches from the expected words onwards. "write the number of watts" passes, as no
        // digit follows "write", whereas "write 0.3" would be a guess and fail.
        EXPECT_FALSE(std::regex_search(told.substr(told.find(slip.told)), writesNumber)) << told;
        return;
    }
    if (slip.kind == Kind::Tour) {
        // Played, a wait of a minute would take long: read is enough, as each step is read before any plays.
        EXPECT_NO_THROW(Tour(slip.meant, "a.tour")) << slip.meant;
        return;
    }
    // `told` now holds the output of this second run, so a failure shows why the corrected value
    // was refused.
    EXPECT_EQ(Run(slip.meant, told), Success) << told;
}

INSTANTIATE_TEST_SUITE_P(Slips, NumberSlip, testing::ValuesIn(Slips));

// A unit without quotes asks a component for a field's limits while the file is still text, with the component on its
// own, outside any scene: every kind must answer there.
TEST(NumberSlips, EveryComponentTellsAFieldsLimitsOutsideAScene) {
    // A kind that does not know the field has to answer with nothing. One that throws or relies on
    // a scene fails here.
    for (const ComponentKind& kind : ComponentCatalogue()) EXPECT_FALSE(kind.limitsOf("no such field")) << kind.name;
    // The path holds keys only: the place of the object within its array is left out.
    const std::string_view keys[] = {"objects", "components", "RoomFill", "maxLevel"};
    const std::optional<Limits> limits = ComponentFieldLimits(keys);
    ASSERT_TRUE(limits);
    // The same range that the slips for `maxLevel` rely on. Both ends belong to it: 5 cm and 10000
    // cm are answered with 0.05 and 100, while 2 cm, or 0.02, is refused.
    EXPECT_EQ(limits->min, 0.05f);
    EXPECT_EQ(limits->max, 100.0f);
}

}  // namespace
}  // namespace app
