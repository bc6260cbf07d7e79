/*
 * Calls the registered factory and turns a standard exception from it into a warning and null, so
 * that a caller can simply test the pointer.
 */
#include "omvira/camera/recognition/ImageTargetDetectors.h"

#include "engine/core/Log.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira::ImageTargetDetectors {

std::unique_ptr<IImageTargetDetector> TryCreate() {
    if (!IsAvailable()) return nullptr;
    try {
        return Factory();
    } catch (const std::exception& error) {
        OmviraLog::Warning(std::string("Webcam image recognition is not available: ") + engine::Log::Explained(error));
        return nullptr;
    }
}

}  // namespace omvira::ImageTargetDetectors
