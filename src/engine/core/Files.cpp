#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/FileError.h"

namespace engine {

std::string ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw FileError(path, "", "expected a file that can be read (" + error.message() + ")");

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw FileError(path, "", "expected a file that can be read");
    }
    return bytes;
}

}  // namespace engine
