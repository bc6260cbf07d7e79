#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The folder that a run writes into: a tour's pictures and reports, and the photos. It is opened once and held, and
/// each file is made from it part by part, so that the walk that checks a name is the walk that writes it: a folder
/// that is swapped for a link while the run writes leads nothing out.
class OutputFolder {
public:
    /// Nothing is opened, nor created, before the first file.
    explicit OutputFolder(std::string folderPath) : path(std::move(folderPath)) {}
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;
    ~OutputFolder();

    [[nodiscard]] const std::string& Path() const { return path; }

    /// Creates or replaces the file of that name, and the folders on its way. The bytes go to a new file beside it,
    /// which then takes the name: a write that fails leaves the old file whole, and another name of the old file keeps
    /// what it held. A link on the way is followed while it stays within the folder. Throws a `FileError` named by
    /// `name` for a name that leads out, one that stands as something other than a file, or a file that the run reads.
    void Write(const std::string& name, std::string_view bytes);

private:
    /// Opens the folder, and creates it first when it is missing.
    int Root(const std::string& name);

    std::string path;
    int root = -1;
    /// Where an absolute link may lead and stay within: the folder as given, and as the system resolves it.
    std::vector<std::filesystem::path> spellings;
    int temporaries = 0;
};

}  // namespace app
