#include "app/tour/Tour.h"

#include <fmt/core.h>

#include "app/tour/TourLine.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace app {
namespace {

constexpr std::string_view ArgumentsPrefix = "# args:";

/// Of a text in UTF-16 or UTF-32 that stays within ASCII, all bytes of each character but the low one are 0, before
/// or after it: every other byte, or three of four.
bool LooksLikeWideText(std::string_view text, std::size_t width) {
    constexpr std::size_t Looked = 64;  ///< bytes, at the start
    text = text.substr(0, std::min(Looked, text.size() - text.size() % width));
    const auto lowAt = [&](std::size_t low) {
        for (std::size_t i = 0; i < text.size(); i += width) {
            for (std::size_t k = 0; k < width; ++k) {
                if ((text[i + k] == '\0') != (k != low)) return false;
            }
        }
        return !text.empty();
    };
    return lowAt(0) || lowAt(width - 1);
}

/// An editor that saves UTF-16 or UTF-32 begins the file with its mark, or else most bytes are 0.
void ExpectUtf8(std::string_view text, const std::string& fileName) {
    using namespace std::literals;
    const bool isUtf32 =
        text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv) || LooksLikeWideText(text, 4);
    const bool isUtf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || LooksLikeWideText(text, 2);
    if (isUtf32 || isUtf16) {
        throw FileError(fileName, "line 1",
                        fmt::format("expected a text in UTF-8, found one in {}: save the tour as UTF-8",
                                    isUtf32 ? "UTF-32" : "UTF-16"));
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

Tour::Tour(std::string_view text, const std::string& fileName) : fileName(fileName) {
    ExpectUtf8(text, fileName);
    const std::vector<std::string_view> lines = Lines(text);
    arguments = ArgumentsOf(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        RefuseUnreadArguments(lines[i], number, fileName);
        TourLine line(lines[i], fileName, number);
        if (!line.IsAtEnd()) steps.push_back({number, ParseStep(line)});
    }
}

void Tour::Play(TourPlayer& player) const {
    for (const Step& step : steps) {
        try {
            step.action(player);
        } catch (const std::runtime_error& error) {
            throw TourFailure(fmt::format("{}: line {}: {}", fileName, step.line, Log::Explained(error)));
        }
    }
}

}  // namespace app
