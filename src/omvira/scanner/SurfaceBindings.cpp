/*
 * Keeps a list of weak references to holders and updates their level ids and heights as the map
 * changes. Loops go through Holders, which first drops destroyed entries, so the pointers they use
 * are live.
 */
#include "omvira/scanner/SurfaceBindings.h"

#include "engine/scene/SceneObject.h"
#include "omvira/scan/map/RoomSurfaceMap.h"

namespace omvira {

SurfaceHolder& SurfaceBindings::Create(SceneObject& root, const Pose& mapPose, int levelId) {
    SceneObject& object = SceneObject::Create(HolderName, &root);
    object.SetLocalPose(mapPose);
    auto& holder = object.AddComponent<SurfaceHolder>();
    holder.levelId = levelId;
    holders.emplace_back(&holder);
    return holder;
}

void SurfaceBindings::Move(SurfaceHolder& holder, const Vector3& mapPosition, int levelId) {
    holder.Object().SetLocalPosition(mapPosition);
    holder.levelId = levelId;
    // A holder that is not in the list yet is registered here; the search keeps it from being
    // listed twice.
    if (std::find(holders.begin(), holders.end(), &holder) == holders.end()) holders.emplace_back(&holder);
}

void SurfaceBindings::OnLevelMerged(int from, int into) {
    for (SurfaceHolder* holder : Holders()) {
        // A removed level arrives here as a merge into NoLevel, which unbinds its holders.
        if (holder->levelId == from) holder->levelId = into;
    }
}

void SurfaceBindings::UnbindAll() {
    for (SurfaceHolder* holder : Holders()) holder->levelId = SurfaceHit::NoLevel;
}

void SurfaceBindings::FollowHeights(const RoomSurfaceMap& map) {
    for (SurfaceHolder* holder : Holders()) {
        if (const SurfaceLevel* level = map.FindLevel(holder->levelId)) {
            // Only the height changes; the content keeps its place on the surface.
            holder->Object().SetLocalPosition(WithY(holder->Object().LocalPosition(), level->DrawnHeight()));
        } else {
            holder->levelId = SurfaceHit::NoLevel;
        }
    }
}

const std::vector<Ref<SurfaceHolder>>& SurfaceBindings::Holders() {
    std::erase_if(holders, [](const Ref<SurfaceHolder>& holder) { return !holder; });
    return holders;
}

}  // namespace omvira
