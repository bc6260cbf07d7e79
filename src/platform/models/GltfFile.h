#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

#include "engine/math/Matrix.h"
#include "platform/Prelude.h"

namespace platform {

/// A parsed glTF file. Nothing in it is trusted: each way to its data checks first, and throws a `FileError` that
/// names `place`, the one who asks.
class GltfFile {
public:
    explicit GltfFile(std::string filePath);

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] const tinygltf::Model& Content() const { return content; }

    [[noreturn]] void Refuse(const std::string& place, const std::string& expected) const;

    /// `what` names an entry of the list, such as "a node".
    template <class T>
    const T& At(const std::vector<T>& list, int index, const std::string& place, const std::string& what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            Refuse(place, "the index of " + what + ", not " + std::to_string(index));
        }
        return list[static_cast<std::size_t>(index)];
    }

    [[nodiscard]] std::string_view ViewBytes(int view, const std::string& place) const;

    /// All components in a row, finite. `type` is a `TINYGLTF_TYPE_…`.
    [[nodiscard]] std::vector<double> Numbers(int accessor, int type, const std::string& place) const;

    /// Scalars or vectors. Components that the type lacks are 1.
    [[nodiscard]] std::vector<Vector4> Vectors(int accessor, int type, const std::string& place) const;

private:
    struct Layout;

    void Parse();
    [[nodiscard]] std::vector<double> Read(const Layout& layout, const std::string& place) const;
    void ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<double>& numbers,
                     const std::string& place) const;

    std::string path;
    tinygltf::Model content;
};

/// "nodes[3]".
std::string Place(const std::string& list, std::size_t index);

}  // namespace platform
