#pragma once

#include "ar/simulated/RoomShape.h"
#include "engine/Forward.h"
#include "engine/math/Matrix.h"

namespace ar {

/// The room as its camera sees it. Its light is baked in, so no light or fog of the scene touches it.
class RoomPicture {
public:
    RoomPicture(const Room& room, const RoomShape& shape);

    void Submit(DrawList& list, const Matrix4x4& roomToWorld) const;

private:
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
    };

    std::vector<Part> parts;
};

}  // namespace ar
