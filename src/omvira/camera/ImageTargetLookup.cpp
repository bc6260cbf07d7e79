/*
 * Builds lists of pointers into the configuration's image targets and a name index over such a
 * list; nothing is copied but the names.
 */
#include "omvira/camera/ImageTargetLookup.h"

#include "omvira/core/config/OmviraConfig.h"

namespace omvira {

ImageTargetLookup::ImageTargetLookup(const std::vector<const ImageTargetItem*>& items) {
    for (const ImageTargetItem* item : items) {
        // emplace leaves an existing entry alone, which is how the first of two equal names wins.
        if (item && !item->ResolvedName().empty()) itemsByName.emplace(item->ResolvedName(), item);
    }
}

const ImageTargetItem* ImageTargetLookup::TryGet(std::string_view name) const {
    const auto entry = itemsByName.find(name);
    return entry == itemsByName.end() ? nullptr : entry->second;
}

std::vector<const ImageTargetItem*> PresentImageTargets(const OmviraConfig& config) {
    std::vector<const ImageTargetItem*> items;
    for (const auto& item : config.imageTargets) {
        // The address is that of the configuration's own item, so it holds only as long as that
        // entry does.
        if (item) items.push_back(&*item);
    }
    return items;
}

std::vector<const ImageTargetItem*> PicturedImageTargets(const OmviraConfig& config) {
    std::vector<const ImageTargetItem*> items = PresentImageTargets(config);
    std::erase_if(items, [](const ImageTargetItem* item) { return !item->texture; });
    return items;
}

}  // namespace omvira
