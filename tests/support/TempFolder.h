#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] std::string PathOf(std::string_view name) const { return path + "/" + std::string(name); }

    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};
