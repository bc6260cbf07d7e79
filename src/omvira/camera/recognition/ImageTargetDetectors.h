#pragma once

#include <functional>
#include <memory>

#include "omvira/camera/recognition/IImageTargetDetector.h"

/// The slot for a detector plug-in. While it is empty, webcam recognition stays off.
namespace omvira::ImageTargetDetectors {

inline std::function<std::unique_ptr<IImageTargetDetector>()> Factory;

inline bool IsAvailable() {
    return Factory != nullptr;
}

/// None without a factory, or, with a warning, when it throws.
std::unique_ptr<IImageTargetDetector> TryCreate();

}  // namespace omvira::ImageTargetDetectors
