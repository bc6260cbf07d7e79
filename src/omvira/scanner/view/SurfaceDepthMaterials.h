#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "omvira/Prelude.h"
#include "omvira/core/utility/RenderOrder.h"

namespace omvira {

/// A pool of slots for writing the depth of flat surfaces. Each slot has the three steps of the surface-depth shader
/// at three render queues of its own, so that the stencil marks of two slots never meet.
class SurfaceDepthMaterials {
public:
    static constexpr float NoiseBase = 0.02f;      ///< metres
    static constexpr float NoiseGrowth = 0.01f;    ///< metres for each m² of the squared distance
    static constexpr float MinPullHeight = 0.03f;  ///< metres
    static constexpr float MaxPullHeight = 0.1f;   ///< metres
    static constexpr float MaxPull = 0.25f;        ///< metres along the line of sight
    static constexpr float PushBack = 0.004f;      ///< metres

    static constexpr int NoSlot = -1;

    explicit SurfaceDepthMaterials(MaterialPtr surfaceDepthMaterial, int firstRenderQueue = RenderOrder::SurfaceDepth,
                                   int slotCount = RenderOrder::SurfaceDepthSlots);

    [[nodiscard]] bool IsAvailable() const { return source != nullptr; }
    [[nodiscard]] int SlotCount() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] int UsedCount() const;

    /// The lowest free slot; `NoSlot` when there is none, or no material.
    [[nodiscard]] int Acquire();
    /// Ignores what is no slot.
    void Release(int slot);

    /// Only for a slot that was acquired.
    const MaterialPtr& Mark(int slot) { return MaterialOf(slot, 0); }
    const MaterialPtr& Unmark(int slot) { return MaterialOf(slot, 1); }
    const MaterialPtr& Write(int slot) { return MaterialOf(slot, 2); }

private:
    struct Slot {
        std::array<MaterialPtr, RenderOrder::SurfaceDepthQueuesPerSlot> materials;  ///< made when first asked for
        bool used = false;
    };

    [[nodiscard]] int QueueOf(int slot, int step) const;
    const MaterialPtr& MaterialOf(int slot, int step);

    MaterialPtr source;
    int firstQueue;
    std::vector<Slot> slots;
};

}  // namespace omvira
