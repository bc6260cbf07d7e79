#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The tables of fields in docs/reference.md. A heading may name several components, with commas between.
class Reference {
public:
    Reference();

    /// What the table under that heading says that the field takes. Fails the test when it lacks the field.
    std::string Takes(const std::string& heading, std::string_view field);

    [[nodiscard]] bool Has(const std::string& heading) const { return tableOf.contains(heading); }

    /// The fields that `Takes` was never asked for, each after its heading.
    [[nodiscard]] std::vector<std::string> Unasked() const;

private:
    struct Field {
        std::string takes;
        bool wasAsked = false;
    };

    std::map<std::string, std::string> tableOf;  ///< each name of a heading leads to the whole heading
    std::map<std::string, std::map<std::string, Field, std::less<>>> tables;
};

/// The words of the text that stand between two such marks.
std::vector<std::string> Enclosed(const std::string& text, char mark);
