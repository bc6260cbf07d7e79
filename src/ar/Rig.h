#pragma once

#include "ar/Forward.h"
#include "ar/PlaneManager.h"

namespace ar {

/// The objects that AR needs in a scene: "AR Session", and "AR Origin" with its managers of planes, ray casts and
/// images and the "AR Camera" under it. Anchors, point clouds and occlusion are added by whoever needs them.
struct Rig {
    /// The provider may be none, and outlives the scene.
    static Rig Create(Provider* provider);

    SceneObject& sessionObject;
    SceneObject& originObject;
    engine::Camera& camera;
    PlaneManager& planes;
};

}  // namespace ar
