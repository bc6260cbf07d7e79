/*
 * Turns the reports of the AR tracked-image manager into content objects. Awake hands that manager
 * the configured image library, or switches it off when there is nothing to track; while enabled,
 * this component then listens for changes. Added images get content, updates show or hide it, and
 * removal destroys it. The spawned map ties these steps together by the image's id, while the
 * lookup leads from the reference name to the configured item.
 */
#include "omvira/camera/ImageTargetSpawner.h"

#include <fmt/core.h>

#include "ar/TrackedImageManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {

// Has to come before Awake, which otherwise finds no items and switches tracking off.
void ImageTargetSpawner::Initialize(OmviraManager* omviraManager) {
    manager = omviraManager;
}

void ImageTargetSpawner::Awake() {
    imageManager = Object().GetComponent<ar::TrackedImageManager>();
    if (!imageManager) return;

    const auto items = manager ? PresentImageTargets(manager->Config()) : std::vector<const ImageTargetItem*>();
    lookup = ImageTargetLookup(items);
    // A count above 0 implies a manager, so the second test may use it.
    if (lookup.Count() == 0 || !manager->Config().imageLibrary) {
        imageManager->SetEnabled(false);
        return;
    }

    imageManager->library = *manager->Config().imageLibrary;
    std::vector<std::string> names;
    for (const ImageTargetItem* item : items) names.push_back(item->ResolvedName());
    OmviraLog::Info(fmt::format("Image tracking is on for {} image(s): {}", lookup.Count(), Joined(names, ", ")));
}

void ImageTargetSpawner::OnEnable() {
    if (!imageManager) return;
    imagesChanged = imageManager->ImagesChanged.Subscribe([this](const auto& changes) { OnImagesChanged(changes); });
}

void ImageTargetSpawner::OnImagesChanged(const ar::Changes<ar::TrackedImage>& changes) {
    // The lookup points into the manager's configuration.
    if (!manager) return;
    for (const ar::TrackedImage* image : changes.added) Spawn(*image);
    for (const ar::TrackedImage* image : changes.updated) FollowTracking(*image);
    for (const ar::TrackedImage* image : changes.removed) Remove(*image);
}

void ImageTargetSpawner::Spawn(const ar::TrackedImage& image) {
    const ImageTargetItem* item = lookup.TryGet(image.ReferenceName());
    if (!item) {
        OmviraLog::Warning("Image '" + image.ReferenceName() + "' is tracked but not in the config.");
        return;
    }

    // The tracker's size wins if its width is above 0; else the configured one is used.
    const Vector2 size = image.Size().x > 0.0f ? image.Size() : item->PhysicalSize();
    OmviraObject& content = OmviraObjectFactory::SpawnImageContent(*item, image.Object(), size, manager->Theme(),
                                                                   manager->Config().scaleLimits);
    spawned[image.Id()] = &content;
    ImageTargetEvents::RaiseFound(item, &content);
}

void ImageTargetSpawner::FollowTracking(const ar::TrackedImage& image) {
    const auto entry = spawned.find(image.Id());
    // The image may have been unknown to Spawn, or its content destroyed since.
    if (entry == spawned.end() || !entry->second) return;

    OmviraObject& content = *entry->second;
    const bool isTracked = image.State() == ar::TrackingState::Tracking;
    // Only a change goes on, so Found is raised once each time tracking returns and not with every
    // update.
    if (content.Object().ActiveSelf() == isTracked) return;

    content.Object().SetActive(isTracked);
    if (isTracked) ImageTargetEvents::RaiseFound(lookup.TryGet(image.ReferenceName()), &content);
}

void ImageTargetSpawner::Remove(const ar::TrackedImage& image) {
    // extract drops the entry even if the content is already gone.
    const auto entry = spawned.extract(image.Id());
    if (entry && entry.mapped()) ObjectUtility::SafeDestroy(&entry.mapped()->Object());
}

}  // namespace omvira
