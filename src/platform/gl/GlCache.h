#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "platform/Prelude.h"

namespace platform {

/// Keeps what the GPU holds of each asset for as long as that asset lives.
template <class Asset, class Copy>
class GlCache {
public:
    Copy& operator[](const Asset& asset) {
        Entry& entry = entries[&asset];
        if (!entry.asset) entry.asset = &asset;
        return entry.copy;
    }

    /// Call before each frame's lookups: a new asset may lie at the address of one that is gone.
    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.asset; });
    }

private:
    struct Entry {
        Ref<const Asset> asset;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

}  // namespace platform
