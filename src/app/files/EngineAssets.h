#pragma once

#include "app/Prelude.h"
#include "engine/Forward.h"
#include "platform/media/VideoPacing.h"

namespace app {

class AssetLibrary;

/// What a model file holds, as a type of its own: a field of the type `PrefabPtr` names a template.
struct ModelAsset {
    PrefabPtr prefab;
    int nodeCount = 0;  ///< the objects that each instance adds
};

/// Teaches a library how files name or describe each of the engine's assets, other than prefabs.
void DefineEngineAssets(AssetLibrary& assets, platform::VideoPacing videoPacing);

}  // namespace app
