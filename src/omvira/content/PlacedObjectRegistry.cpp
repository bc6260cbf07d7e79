/*
 * Keeps a list of weakly held objects that is pruned on each read, so counts and lookups see live
 * objects even though a destruction elsewhere raises no event.
 */
#include "omvira/content/PlacedObjectRegistry.h"

#include "engine/scene/SceneObject.h"
#include "omvira/content/OmviraObject.h"

namespace omvira {

const std::vector<Ref<OmviraObject>>& PlacedObjectRegistry::Objects() const {
    std::erase_if(objects, [](const Ref<OmviraObject>& object) { return !object; });
    return objects;
}

void PlacedObjectRegistry::Add(OmviraObject* item) {
    if (!item || Contains(item)) return;

    objects.emplace_back(item);
    Changed.Raise();
}

void PlacedObjectRegistry::Remove(OmviraObject* item) {
    if (!Contains(item)) return;

    // Taken out before `Changed` is raised, so handlers already see the shorter list. A null item
    // has returned above.
    std::erase(objects, item);
    item->Object().Destroy();
    Changed.Raise();
}

void PlacedObjectRegistry::Clear() {
    for (const OmviraObject* object : Objects()) object->Object().Destroy();
    objects.clear();
    Changed.Raise();
}

bool PlacedObjectRegistry::Contains(const OmviraObject* item) const {
    const auto& live = Objects();
    return std::find(live.begin(), live.end(), item) != live.end();
}

}  // namespace omvira
