#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// A line and a column, both from 1. Columns count characters, not bytes, as an editor shows them.
struct TextPlace {
    int line = 1;
    int column = 1;

    [[nodiscard]] std::string Described() const;
};

/// Where a value stands in its file: the keys and list indices that lead to it from the top. A path shares the path
/// of the value that holds it, so that each value of a file costs the same small amount whatever its depth and keys.
class JsonPath {
public:
    /// One key or index on the way down.
    struct Step {
        bool isEntry = false;
        std::string key;
        std::size_t index = 0;
    };

    /// The top level.
    JsonPath() = default;

    [[nodiscard]] JsonPath Entry(std::size_t index) const;
    [[nodiscard]] JsonPath Member(std::string key) const;

    [[nodiscard]] bool IsTop() const { return !last; }
    /// The key of a member; empty for a list's entry or the top level.
    [[nodiscard]] const std::string& Key() const;
    /// From the top down.
    [[nodiscard]] std::vector<Step> Steps() const;
    /// As written in messages, "objects[0].scale", with keys quoted as messages quote what a file holds; empty for the
    /// top level.
    [[nodiscard]] std::string Described() const;

private:
    struct Node {
        std::shared_ptr<const Node> outer;
        Step step;
    };

    explicit JsonPath(std::shared_ptr<const Node> node) : last(std::move(node)) {}

    std::shared_ptr<const Node> last;
};

/// The first mistake in the text of a JSON file with comments, told in an author's words, and where its values stand.
/// The parser gives neither: it keeps no places, and its messages speak of tokens. Places are found only when a
/// message asks for one, by walking the text again, so a file that holds no mistake costs no more than its text.
class JsonLayout {
public:
    /// Lists and records within each other: room for 32 levels of objects, each a record in its parent's list of
    /// children, and for what their components hold.
    static constexpr std::size_t MaxNesting = 80;
    /// A scene deeper than the file's levels hold is told by its objects, as the reference counts them.
    static constexpr std::size_t MaxObjectLevels = 32;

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

    /// Where the value at that path starts. Each call walks the text.
    [[nodiscard]] std::optional<TextPlace> ValueAt(const JsonPath& path) const;
    /// Where the key of the member at that path stands.
    [[nodiscard]] std::optional<TextPlace> KeyAt(const JsonPath& path) const;

    [[nodiscard]] const std::optional<Mistake>& FirstMistake() const { return mistake; }

    /// The place of a byte of the text.
    [[nodiscard]] TextPlace PlaceOf(std::size_t offset) const;

private:
    struct Level;
    struct Target;
    class Walk;

    [[nodiscard]] std::optional<TextPlace> Find(const JsonPath& path, bool isKey) const;

    std::string text;
    std::optional<Mistake> mistake;
};

}  // namespace app
