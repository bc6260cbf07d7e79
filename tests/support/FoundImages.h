#pragma once

#include <string>
#include <vector>

#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/core/config/ImageTargetItem.h"

/// The names of the images that are reported as found during its life, in their order.
struct FoundImages {
    std::vector<std::string> names;
    engine::Subscription listening = omvira::ImageTargetEvents::Found.Subscribe(
        [this](const omvira::ImageTargetItem& item, omvira::OmviraObject*) { names.push_back(item.ResolvedName()); });
};
