#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "omvira/Prelude.h"

namespace omvira {

struct ImageTargetItem;
struct OmviraConfig;

/// Finds image targets by their exact resolved name; of two with one name, the first. The items outlive it.
class ImageTargetLookup {
public:
    ImageTargetLookup() = default;
    /// Skips items that are missing or have no name.
    explicit ImageTargetLookup(const std::vector<const ImageTargetItem*>& items);

    [[nodiscard]] int Count() const { return static_cast<int>(itemsByName.size()); }

    /// None for a name that is not listed.
    [[nodiscard]] const ImageTargetItem* TryGet(std::string_view name) const;

private:
    std::map<std::string, const ImageTargetItem*, std::less<>> itemsByName;
};

/// A configuration's image targets in their order, without the entries left empty.
std::vector<const ImageTargetItem*> PresentImageTargets(const OmviraConfig& config);

/// Those of them that have a picture.
std::vector<const ImageTargetItem*> PicturedImageTargets(const OmviraConfig& config);

}  // namespace omvira
