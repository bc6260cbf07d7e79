#pragma once

#include <map>

#include "ar/Forward.h"
#include "ar/Tracking.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "omvira/camera/ImageTargetLookup.h"

namespace omvira {

class OmviraManager;
class OmviraObject;

/// Puts content on the images that AR finds, and shows it while they are tracked. It sits beside the AR layer's
/// tracked-image manager.
class ImageTargetSpawner final : public Component {
public:
    void Initialize(OmviraManager* omviraManager);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { imagesChanged.Reset(); }

    void OnImagesChanged(const ar::Changes<ar::TrackedImage>& changes);
    void Spawn(const ar::TrackedImage& image);
    void FollowTracking(const ar::TrackedImage& image);
    void Remove(const ar::TrackedImage& image);

    Ref<OmviraManager> manager;
    std::map<ar::TrackableId, Ref<OmviraObject>> spawned;
    Ref<ar::TrackedImageManager> imageManager;
    ImageTargetLookup lookup;
    Subscription imagesChanged;
};

}  // namespace omvira
