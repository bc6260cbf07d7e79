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

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw FileError(path, "", "expected a file that can be created");

    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file) return;

    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw FileError(path, "", "expected room for the whole file");
}

}  // namespace engine
