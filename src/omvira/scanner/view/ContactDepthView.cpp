/*
 * Lays a flat quad under each placed object and collects quads of about the same height in one
 * group, which has one mesh and one material slot. Refresh empties the groups, fills them again
 * from the objects and uploads the result. Groups are never removed: an empty one waits to be
 * reused at another height, so slots are not taken again on each refresh.
 */
#include "omvira/scanner/view/ContactDepthView.h"

#include <algorithm>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/scanner/view/DepthSteps.h"

namespace omvira {
namespace {

/// Around what is drawn of it now, or else just its position.
Bounds DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsSolid() || !renderer->Enabled()) continue;
        // Starts from the first renderer, since a default box would draw the world origin into the
        // bounds.
        if (!bounds) bounds = renderer->WorldBounds();
        bounds->Encapsulate(renderer->WorldBounds());
    }
    return bounds.value_or(Bounds{object.Position(), object.Position()});
}

}  // namespace

/// The patches at one height.
struct ContactDepthView::Group {
    // The steps are built from the mesh member, so the mesh must stay declared before them.
    explicit Group(SceneObject& object)
        : owner(&object), mesh(std::make_shared<Mesh>(object.Name())), steps(object, mesh) {}

    // Each patch is one quad of four vertices. A count of zero also marks the group as free.
    [[nodiscard]] int PatchCount() const { return static_cast<int>(patches.vertices.size()) / 4; }

    Ref<SceneObject> owner;
    MeshPtr mesh;
    DepthSteps steps;
    MeshData patches;
    int step = 0;  ///< the height, in `HeightStep`s
};

ContactDepthView::ContactDepthView(MaterialPtr surfaceDepthMaterial)
    : materials(std::move(surfaceDepthMaterial), RenderOrder::ContactDepth, RenderOrder::ContactDepthSlots) {}

ContactDepthView::~ContactDepthView() {
    // The group objects are children of the root and go with it.
    ObjectUtility::SafeDestroy(root);
}

Rect ContactDepthView::FootprintOf(const Bounds& bounds) {
    // An object 0.5 wide and 0.2 deep gets a patch of 0.8 by 0.5. One with nothing drawn has
    // bounds of no size and gets 0.3 by 0.3.
    const float width = std::max(bounds.Size().x + 2.0f * Margin, MinSize);
    const float depth = std::max(bounds.Size().z + 2.0f * Margin, MinSize);
    return {bounds.Center().x - width * 0.5f, bounds.Center().z - depth * 0.5f, width, depth};
}

int ContactDepthView::GroupCount() const {
    return static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const auto& group) { return group->PatchCount() > 0; }));
}

int ContactDepthView::PatchCount() const {
    int count = 0;
    for (const auto& group : groups) count += group->PatchCount();
    return count;
}

void ContactDepthView::Refresh(std::span<const Ref<OmviraObject>> objects,
                               const std::function<bool(const OmviraObject&)>& coveredByScan) {
    // All groups must be empty before the first object is added, because GroupFor takes an empty
    // group as free for any height.
    for (const auto& group : groups) group->patches.Clear();
    for (const OmviraObject* placed : objects) {
        if (!placed || !placed->Object().ActiveInHierarchy()) continue;
        // Without a callback no object counts as covered, so all active ones get a patch.
        if (!coveredByScan || !coveredByScan(*placed)) Add(placed->Object());
    }
    for (const auto& group : groups) {
        // Groups left empty are uploaded too, or their patches from the last refresh would stay
        // visible in the depth.
        group->mesh->SetData(group->patches);
        group->steps.SetMesh(group->mesh);
    }
}

void ContactDepthView::Add(const SceneObject& object) {
    // The anchor or holder stays on the surface when the object is raised.
    const SceneObject& support = object.Parent() ? *object.Parent() : object;
    Group* group = GroupFor(support.Position().y);
    if (!group) return;

    const Rect patch = FootprintOf(DrawnBounds(object));
    const Vector2 min = patch.Min();
    const Vector2 max = patch.Max();
    // The corners are world x and z, which works because the group's object stands at zero on both
    // axes. Their height is zero because that object carries it.
    group->patches.AppendQuad({min.x, 0.0f, min.y}, {min.x, 0.0f, max.y}, {max.x, 0.0f, max.y}, {max.x, 0.0f, min.y});
}

ContactDepthView::Group* ContactDepthView::GroupFor(float height) {
    // Rounds to the nearest centimetre: 0.743 becomes step 74 and the patch lies at 0.74, at most
    // half a step off.
    const int step = RoundToInt(height / HeightStep);
    Group* unused = nullptr;
    for (const auto& group : groups) {
        // An empty group still holds the step of its last use, so a matching step counts only
        // together with patches.
        if (group->PatchCount() > 0 && group->step == step) return group.get();
        // Remembers the first free group but searches on, since a later one may already have this
        // height.
        if (group->PatchCount() == 0 && !unused) unused = group.get();
    }

    Group* taken = unused ? unused : TryAddGroup();
    // No slot is left, or the group's object was destroyed from outside; the object then goes
    // without a patch.
    if (!taken || !taken->owner) return nullptr;
    taken->step = step;
    taken->owner->SetPosition({0.0f, static_cast<float>(step) * HeightStep, 0.0f});
    return taken;
}

ContactDepthView::Group* ContactDepthView::TryAddGroup() {
    // The slot is taken before anything is created, so running out of slots leaves no stray object
    // in the scene.
    const int slot = materials.Acquire();
    if (slot == SurfaceDepthMaterials::NoSlot) return nullptr;

    // Made with the first group, so a view that never needs a patch adds nothing to the scene.
    if (!root) root = &SceneObject::Create(std::string(RootName));
    groups.push_back(std::make_unique<Group>(SceneObject::Create("Contact " + std::to_string(slot), root)));
    groups.back()->steps.UseSlot(materials, slot);
    return groups.back().get();
}

}  // namespace omvira
