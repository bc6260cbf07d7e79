#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "omvira/core/config/InfoLabelData.h"
#include "omvira/core/config/PosterMedia.h"
#include "omvira/core/config/RouteStop.h"

namespace omvira {

/// A printed image that the app recognises, and what it shows there.
struct ImageTargetItem {
    std::string name;
    TexturePtr texture;
    float widthMeters = 0.2f;  ///< as printed
    PrefabPtr prefab;
    InfoLabelData info;
    PosterMedia media;
    RouteStop routeStop;

    /// The trimmed name, else the texture's name, else empty.
    [[nodiscard]] std::string ResolvedName() const;

    /// Printed width and height in metres; a square without a texture.
    [[nodiscard]] Vector2 PhysicalSize() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
