#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/files/NumberNote.h"
#include "engine/authoring/AuthoredValue.h"

namespace app {

/// The words of one line of a tour, read from the left. Asking for what does not come next throws a `FileError`.
class TourLine {
public:
    TourLine(std::string_view text, std::string fileName, int lineNumber);

    [[nodiscard]] bool IsAtEnd() const { return next == words.size(); }
    [[nodiscard]] bool IsAtQuotedText() const { return !IsAtEnd() && words[next].isQuoted; }

    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    /// The index of the word that comes next.
    std::size_t Choice(std::span<const std::string_view> choices);

    /// `what` names the value in an error: "metres". The quantity tells what a unit written after it meant.
    float Number(std::string_view what, Limits limits = {}, Quantity quantity = Quantity::Unknown);
    int WholeNumber(std::string_view what, Limits limits);
    float Seconds();
    std::string QuotedText();
    /// Quoted or not.
    std::string FileName();

    void ExpectEnd() const;
    /// Refuses a line that ends before the `count` numbers that the step takes, which `names` gives in order, such as
    /// "x, y, z, yaw, pitch and seconds", saying how many it holds. A word that is no number is told where it stands.
    void ExpectNumbers(std::size_t count, std::string_view names) const;

    /// `expected` completes the sentence "expected ...", and `note` follows what was found.
    [[noreturn]] void Refuse(std::string_view expected, std::string_view note = "") const;

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    /// Each takes one word off the front of `rest`.
    void SplitPlain(std::string_view& rest);
    void SplitQuoted(std::string_view& rest);

    /// What is told of a number that has a unit written after it, such as "3s", or a comma. Empty for any other word.
    [[nodiscard]] std::string NumberNote(Quantity quantity, Limits limits) const;
    /// Whether the next word is a number, but one too large or small for the limits, or for any number at all.
    [[nodiscard]] bool LiesOutside(Limits limits) const;

    template <class T>
    T Numeric(std::string_view what, Limits limits, Quantity quantity);

    std::string file;
    int number;
    std::vector<Word> words;
    std::size_t next = 0;
};

}  // namespace app
