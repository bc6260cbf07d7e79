#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "omvira/modules/vision/VisionFilter.h"

namespace omvira {

/// A filter in a scene's list.
struct VisionFilterEntry {
    VisionFilterKind kind = VisionFilterKind::Normal;
    bool offered = true;
    std::string description;  ///< blank for the filter's own

    /// Every filter, offered.
    static std::vector<VisionFilterEntry> Defaults();

    [[nodiscard]] bool Offered() const { return offered && kind != VisionFilterKind::Normal; }
    [[nodiscard]] std::string Description() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
