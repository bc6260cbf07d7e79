#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace app {

/// A line and a column, both from 1. Columns count characters, not bytes, as an editor shows them.
struct TextPlace {
    int line = 1;
    int column = 1;

    [[nodiscard]] std::string Described() const;
};

/// Where each value of a JSON file with comments stands, and the first mistake in its text told in an author's
/// words. The parser gives neither: it keeps no places, and its messages speak of tokens.
class JsonLayout {
public:
    static constexpr std::size_t MaxNesting = 64;

    /// What is wrong at a place of the text.
    struct Mistake {
        TextPlace where;
        /// Of a value or key, as in messages; empty for a mistake between values.
        std::string place;
        std::string problem;
        /// The parser refuses it too; otherwise it is one of this project's own rules, such as keys given twice.
        bool isSyntax = true;
    };

    /// Walks the text once, up to its first mistake.
    explicit JsonLayout(std::string fileText);

    [[nodiscard]] const std::string& Text() const { return text; }

    /// Where the value at that place starts: the place is written as in messages, "objects[0].scale".
    [[nodiscard]] std::optional<TextPlace> ValueAt(const std::string& place) const;
    /// Where the key of the member at that place stands.
    [[nodiscard]] std::optional<TextPlace> KeyAt(const std::string& place) const;

    [[nodiscard]] const std::optional<Mistake>& FirstMistake() const { return mistake; }

    /// The place of a byte of the text.
    [[nodiscard]] TextPlace PlaceOf(std::size_t offset) const;

private:
    struct Level;
    class Walk;

    std::string text;
    std::vector<std::size_t> lineStarts;
    std::unordered_map<std::string, std::size_t> values;
    std::unordered_map<std::string, std::size_t> keys;
    std::optional<Mistake> mistake;
};

}  // namespace app
