#pragma once

#include <algorithm>
#include <span>

#include "ar/Tracking.h"
#include "engine/scene/SceneObject.h"

namespace ar {

/// Brings a manager's trackables into line with what the provider reports, and destroys those that it no longer does.
/// `create()` makes a blank one; `apply(trackable, data)` returns whether that changed it.
template <class T, class Data, class Create, class Apply>
Changes<T> Mirror(std::vector<T*>& trackables, std::span<const Data> reported, Create create, Apply apply) {
    Changes<T> changes;
    std::erase_if(trackables, [&](T* known) {
        const auto isKnown = [&](const Data& data) { return data.id == known->Id(); };
        if (std::any_of(reported.begin(), reported.end(), isKnown)) return false;
        changes.removed.push_back(known);
        known->Object().Destroy();
        return true;
    });

    for (const Data& data : reported) {
        const auto known = std::find_if(trackables.begin(), trackables.end(), [&](T* t) { return t->Id() == data.id; });
        if (known == trackables.end()) {
            T& added = create();
            apply(added, data);
            trackables.push_back(&added);
            changes.added.push_back(&added);
        } else if (apply(**known, data)) {
            changes.updated.push_back(*known);
        }
    }
    return changes;
}

}  // namespace ar
