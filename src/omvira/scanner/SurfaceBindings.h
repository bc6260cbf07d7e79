#pragma once

#include <vector>

#include "omvira/scanner/SurfaceHolder.h"

namespace omvira {

class RoomSurfaceMap;

/// Keeps the content holders on their levels while these rise, sink, merge and go. The content owns its holder.
class SurfaceBindings {
public:
    static constexpr const char* HolderName = "Surface Holder";

    [[nodiscard]] int Count() { return static_cast<int>(Holders().size()); }

    SurfaceHolder& Create(SceneObject& root, const Pose& mapPose, int levelId);
    void Move(SurfaceHolder& holder, const Vector3& mapPosition, int levelId);

    void OnLevelMerged(int from, int into);
    void OnLevelRemoved(int id) { OnLevelMerged(id, SurfaceHit::NoLevel); }
    void UnbindAll();

    void FollowHeights(const RoomSurfaceMap& map);

private:
    /// Without those that have been destroyed.
    const std::vector<Ref<SurfaceHolder>>& Holders();

    std::vector<Ref<SurfaceHolder>> holders;
};

}  // namespace omvira
