#include "app/tour/Tour.h"

#include <fmt/core.h>

#include "app/tour/TourLine.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

constexpr std::string_view ArgumentsPrefix = "# args:";

/// Every other byte of a text in UTF-16 that stays within ASCII is 0, before or after each letter.
bool LooksLikeUtf16(std::string_view text) {
    constexpr std::size_t Looked = 64;  ///< bytes, at the start
    text = text.substr(0, std::min(Looked, text.size() - text.size() % 2));
    const auto zeroAt = [&](std::size_t first) {
        for (std::size_t i = 0; i < text.size(); i += 2) {
            if (text[i + first] != '\0' || text[i + 1 - first] == '\0') return false;
        }
        return !text.empty();
    };
    return zeroAt(0) || zeroAt(1);
}

/// An editor that saves UTF-16 begins the file with its mark, or else every other byte is 0.
void ExpectUtf8(std::string_view text, const std::string& fileName) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || LooksLikeUtf16(text)) {
        throw FileError(fileName, "line 1", "expected a text in UTF-8, found one in UTF-16: save the tour as UTF-8");
    }
}

/// The words of a first line such as "# args: --size 720x1280", split at spaces.
std::vector<std::string> ArgumentsOf(std::string_view line) {
    if (!line.starts_with(ArgumentsPrefix)) return {};
    line.remove_prefix(ArgumentsPrefix.size());

    std::vector<std::string> words;
    for (;;) {
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.empty()) return words;
        words.emplace_back(line.substr(0, line.find_first_of(" \t")));
        line.remove_prefix(words.back().size());
    }
}

/// A comment that an author meant as options, such as "#args: --ar room.json" or "# args:" below another comment.
/// Only the one form is read, so that a tour says the same to every reader of it; a look-alike is refused, since
/// the tour would otherwise play on another device and fail far from the line.
bool LooksLikeArguments(std::string_view line) {
    const std::string text = Trimmed(line);
    if (!text.starts_with('#')) return false;
    const std::string comment = Trimmed(std::string_view(text).substr(1));
    constexpr std::string_view Word = "args";
    if (comment.size() < Word.size() || EditDistance(comment.substr(0, Word.size()), Word, 0) != 0) return false;
    return comment.size() == Word.size() || std::string_view(": \t").find(comment[Word.size()]) != std::string::npos;
}

void RefuseUnreadArguments(std::string_view line, int number, const std::string& fileName) {
    if (!LooksLikeArguments(line) || (number == 1 && line.starts_with(ArgumentsPrefix))) return;
    const std::string place = fmt::format("line {}", number);
    const std::string written = Shown(Trimmed(line));
    if (number == 1) {
        throw FileError(fileName, place,
                        fmt::format("expected options written as \"{} --ar room.json\", found \"{}\", which is not "
                                    "read as options",
                                    ArgumentsPrefix, written));
    }
    throw FileError(fileName, place,
                    fmt::format("\"{}\" is not read as options: only the first line of a tour gives them, written "
                                "\"{} ...\"",
                                written, ArgumentsPrefix));
}

}  // namespace

Tour::Tour(std::string_view text, const std::string& fileName) {
    ExpectUtf8(text, fileName);
    const std::vector<std::string_view> lines = Lines(text);
    arguments = ArgumentsOf(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        RefuseUnreadArguments(lines[i], number, fileName);
        TourLine line(lines[i], fileName, number);
        if (!line.IsAtEnd()) steps.push_back({fmt::format("{}: line {}", fileName, number), ParseStep(line)});
    }
}

void Tour::Play(TourPlayer& player) const {
    for (const Step& step : steps) {
        try {
            step.action(player);
        } catch (const std::runtime_error& error) {
            throw TourFailure(fmt::format("{}: {}", step.place, Log::Explained(error)));
        }
    }
}

}  // namespace app
