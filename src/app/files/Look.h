#pragma once

#include <utility>
#include <vector>

#include "app/Prelude.h"
#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace app {

/// How a scene file's primitives are drawn. An object hands its look down to everything under it.
struct Look {
    Color color = Colors::White;
    Color emission = Colors::Black;
    TexturePtr texture;
    Vector2 tiling{1.0f};
    bool unlit = false;
    bool twoSided = false;
    MaterialPtr material;  ///< takes the place of all the above

    void ListFields(Fields& fields);

    bool operator==(const Look&) const = default;
};

/// One material for each look, however many objects have it.
class LookMaterials {
public:
    /// None when the scene has no shaders.
    MaterialPtr For(const Look& look);

private:
    std::vector<std::pair<Look, MaterialPtr>> known;
};

}  // namespace app
