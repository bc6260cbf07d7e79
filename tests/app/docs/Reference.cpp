/*
 * Reads the field tables of docs/reference.md into a map from heading to field, then answers
 * lookups and remembers which fields were asked for. `Pieces` cuts the file into lines, headings
 * into names and rows into cells, and `Enclosed` takes the field names out of the first cell.
 * `Unasked` means something only after every `Takes` call has been made.
 */
#include "app/docs/Reference.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace {

std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(engine::Trimmed(piece));
    return pieces;
}

}  // namespace

Reference::Reference() {
    std::string heading;
    bool inTable = false;
    for (const std::string& line : Pieces(engine::ReadFile(OMVIRA_SOURCE_DIR "/docs/reference.md"), '\n')) {
        if (line.starts_with('#')) {
            heading = line.substr(line.find(' ') + 1);
            // Under "## A, B" both "A" and "B" lead to the one table "A, B", so a field asked for
            // through either name counts as asked.
            for (const std::string& name : Pieces(heading, ',')) tableOf[name] = heading;
        }
        inTable = line.starts_with("| field | default | takes |") || (inTable && line.starts_with('|'));
        if (!inTable) continue;

        const std::vector<std::string> cells = Pieces(line.substr(1), '|');
        for (const std::string& field : Enclosed(cells.at(0), '`')) tables[heading][field] = {cells.at(2)};
    }
}

std::string Reference::Takes(const std::string& heading, std::string_view field) {
    auto& table = tables[tableOf[heading]];
    const auto found = table.find(field);
    if (found == table.end()) {
        ADD_FAILURE() << "docs/reference.md lacks `" << field << "` under " << heading;
        return {};
    }
    found->second.wasAsked = true;
    return found->second.takes;
}

std::vector<std::string> Reference::Unasked() const {
    std::vector<std::string> unasked;
    for (const auto& [heading, table] : tables) {
        for (const auto& [name, field] : table) {
            if (!field.wasAsked) unasked.push_back(heading + ": " + name);
        }
    }
    return unasked;
}

std::vector<std::string> Enclosed(const std::string& text, char mark) {
    const std::vector<std::string> pieces = Pieces(text, mark);
    std::vector<std::string> words;
    // Cutting at each mark leaves the enclosed words at odd places: "`a`, `b`" gives "", "a", ","
    // and "b".
    for (std::size_t i = 1; i < pieces.size(); i += 2) words.push_back(pieces[i]);
    return words;
}
