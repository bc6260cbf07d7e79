#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "omvira/Prelude.h"

namespace omvira {

class OmviraObject;

/// The objects that the user has placed. One that is destroyed elsewhere drops out without an event.
class PlacedObjectRegistry {
public:
    explicit PlacedObjectRegistry(int limit) : maxObjects(std::max(1, limit)) {}

    [[nodiscard]] int MaxObjects() const { return maxObjects; }
    [[nodiscard]] int Count() const { return static_cast<int>(Objects().size()); }
    [[nodiscard]] bool CanPlace() const { return Count() < maxObjects; }

    /// In the order of adding; none of them is missing.
    [[nodiscard]] const std::vector<Ref<OmviraObject>>& Objects() const;

    /// Does not check the limit: ask `CanPlace` first.
    void Add(OmviraObject* item);

    /// Both destroy what they take out.
    void Remove(OmviraObject* item);
    void Clear();

    Event<> Changed;

private:
    [[nodiscard]] bool Contains(const OmviraObject* item) const;

    mutable std::vector<Ref<OmviraObject>> objects;  ///< pruned when read
    int maxObjects;
};

}  // namespace omvira
