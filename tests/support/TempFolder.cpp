/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// `mkdtemp` replaces the six X's in place, so `path` then holds the real name.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "omvira-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("could not create " + path);
}

TempFolder::~TempFolder() {
    // With an error code, `remove_all` reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = PathOf(name);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes here, so the file can be read on return.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
