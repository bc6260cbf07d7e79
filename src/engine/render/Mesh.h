#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshData.h"

namespace engine {

/// Triangles for drawing. The backend takes 16-bit indices up to `MaxShortIndexVertices`, and 32-bit ones above.
class Mesh final : public Referable {
public:
    static constexpr std::size_t MaxShortIndexVertices = 65000;

    explicit Mesh(std::string meshName, const MeshData& meshData = {});

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const MeshData& Data() const { return data; }
    [[nodiscard]] const Bounds& LocalBounds() const { return bounds; }
    [[nodiscard]] bool IsEmpty() const { return data.vertices.empty(); }

    /// Refills the mesh in place.
    void SetData(const MeshData& meshData);

    /// Grows with every change, so that a backend knows when to upload again.
    [[nodiscard]] long Version() const { return version; }

private:
    std::string name;
    MeshData data;
    Bounds bounds;
    long version = 0;
};

}  // namespace engine
