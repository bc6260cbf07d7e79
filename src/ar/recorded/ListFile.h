#pragma once

#include <string>
#include <vector>

#include "ar/Prelude.h"

namespace ar {

/// One line of a recording's text file, as words. What is wrong with it is thrown as a `FileError`.
struct ListLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;

    /// A finite one.
    [[nodiscard]] double Number(std::size_t word) const;

    [[noreturn]] void Refuse(const std::string& problem) const;
};

/// The lines that are neither blank nor comments: at least one, each with as many words as `layout` has.
std::vector<ListLine> ReadListFile(const std::string& path, const std::string& layout);

}  // namespace ar
