/*
 * Hands out depth slots and makes their materials. A holder acquires a slot, asks for its three
 * materials and releases it in the end, while the materials stay with the slot for the next
 * holder. Each material is a copy of the source with a render queue of its own, which makes the
 * steps of one slot draw in order and finish before the next slot begins.
 */
#include "omvira/scanner/view/SurfaceDepthMaterials.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Material.h"

namespace omvira {
namespace {

struct Step {
    std::string_view name;
    float direction;
    float pushBack;
    CompareFunction zTest;
    bool zWrite;
    CompareFunction stencilComp;
    StencilOperation stencilPass;
};

using enum CompareFunction;
// The index is the step that `Mark`, `Unmark` and `Write` ask for. A mark survives where the first
// depth test passes and the second, with the opposite direction, fails; only there does the last
// step write depth. It zeroes the marks it uses, so the next slot does not meet them.
constexpr std::array<Step, RenderOrder::SurfaceDepthQueuesPerSlot> Steps{{
    {"Mark", 1.0f, 0.0f, LessEqual, false, Always, StencilOperation::Replace},
    {"Unmark", -1.0f, 0.0f, LessEqual, false, Equal, StencilOperation::Zero},
    {"Write", 0.0f, SurfaceDepthMaterials::PushBack, Always, true, Equal, StencilOperation::Zero},
}};

MaterialPtr Create(const Material& source, const Step& step, int queue) {
    MaterialPtr material = source.Copy(fmt::format("Surface Depth {0} ({1})", step.name, queue));
    material->SetRenderQueue(queue);
    material->Set("_NoiseBase", SurfaceDepthMaterials::NoiseBase);
    material->Set("_NoiseK", SurfaceDepthMaterials::NoiseGrowth);
    material->Set("_MinPull", SurfaceDepthMaterials::MinPullHeight);
    material->Set("_MaxPullHeight", SurfaceDepthMaterials::MaxPullHeight);
    material->Set("_MaxPull", SurfaceDepthMaterials::MaxPull);
    material->Set("_Direction", step.direction);
    material->Set("_PushBack", step.pushBack);
    material->Set(Property::ZTest, step.zTest);
    material->Set(Property::ZWrite, step.zWrite ? 1.0f : 0.0f);
    material->Set(Property::StencilComp, step.stencilComp);
    material->Set(Property::StencilPass, step.stencilPass);
    return material;
}

}  // namespace

SurfaceDepthMaterials::SurfaceDepthMaterials(MaterialPtr surfaceDepthMaterial, int firstRenderQueue, int slotCount)
    : source(std::move(surfaceDepthMaterial)), firstQueue(firstRenderQueue), slots(slotCount) {}

int SurfaceDepthMaterials::UsedCount() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.used; }));
}

int SurfaceDepthMaterials::Acquire() {
    const auto free = std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return !slot.used; });
    if (!source || free == slots.end()) return NoSlot;
    free->used = true;
    return static_cast<int>(free - slots.begin());
}

void SurfaceDepthMaterials::Release(int slot) {
    if (slot >= 0 && slot < SlotCount()) slots[slot].used = false;
}

// With three queues to a slot, slot 0 takes the first queue + 0 to + 2 and slot 1 takes + 3 to +
// 5.
int SurfaceDepthMaterials::QueueOf(int slot, int step) const {
    return firstQueue + RenderOrder::SurfaceDepthQueuesPerSlot * slot + step;
}

const MaterialPtr& SurfaceDepthMaterials::MaterialOf(int slot, int step) {
    MaterialPtr& material = slots[slot].materials[step];
    // An acquired slot implies a source, because `Acquire` gives none out without it.
    if (!material) material = Create(*source, Steps[step], QueueOf(slot, step));
    return material;
}

}  // namespace omvira
