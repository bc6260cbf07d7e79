#pragma once

#include <span>
#include <string_view>

#include "engine/media/DeviceCameras.h"
#include "omvira/Prelude.h"

namespace omvira {

using CameraDeviceInfo = CameraDevice;

/// Decides which camera to open, by its index.
namespace CameraDeviceSelector {

inline constexpr int Off = -1;

/// The camera of the preferred name, in any letter case; else the first, or the first back-facing one when asked.
int Pick(std::span<const CameraDeviceInfo> devices, std::string_view preferredName, bool preferBackFacing);

/// Runs through the cameras, then `Off`, and round again.
int Next(int current, int count);

}  // namespace CameraDeviceSelector
}  // namespace omvira
