/*
 * Declares the builder, which keeps nothing between calls and returns null when no area can be
 * made.
 */
#pragma once

#include "engine/navigation/Navigation.h"
#include "platform/Prelude.h"

namespace platform {

/// Builds walkable areas with Recast.
class RecastNavigation final : public Navigation {
public:
    std::unique_ptr<WalkableArea> Build(std::span<const NavBox> boxes, const Bounds& bounds,
                                        const WalkerBuild& build) override;
};

}  // namespace platform
