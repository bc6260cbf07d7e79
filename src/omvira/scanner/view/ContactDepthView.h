#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "omvira/scanner/view/SurfaceDepthMaterials.h"

namespace omvira {

class OmviraObject;

/// Writes a flat patch of depth under each placed object, so that the noise of the environment depth neither eats
/// into its base nor lets it sink through. What it made in the scene goes with it.
class ContactDepthView {
public:
    static constexpr float Margin = 0.15f;      ///< metres that a patch reaches beyond its object
    static constexpr float MinSize = 0.3f;      ///< metres
    static constexpr float HeightStep = 0.01f;  ///< metres; patches within one step share a mesh and a slot
    static constexpr std::string_view RootName = "Contact Depth";

    explicit ContactDepthView(MaterialPtr surfaceDepthMaterial);
    ~ContactDepthView();

    /// The patch, in world x and z, for an object with these bounds.
    static Rect FootprintOf(const Bounds& bounds);

    [[nodiscard]] bool IsAvailable() const { return materials.IsAvailable(); }
    [[nodiscard]] int GroupCount() const;
    [[nodiscard]] int PatchCount() const;

    /// Objects at more heights than there are slots get no patch, nor do those that `coveredByScan` picks out.
    void Refresh(std::span<const Ref<OmviraObject>> objects,
                 const std::function<bool(const OmviraObject&)>& coveredByScan = {});
    void Clear() { Refresh({}); }

private:
    struct Group;

    void Add(const SceneObject& object);
    Group* GroupFor(float height);
    Group* TryAddGroup();

    SurfaceDepthMaterials materials;
    std::vector<std::unique_ptr<Group>> groups;
    Ref<SceneObject> root;
};

}  // namespace omvira
