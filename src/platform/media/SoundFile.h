#pragma once

#include <string>

#include "engine/Forward.h"
#include "platform/Prelude.h"

namespace platform {

/// Decodes the first sound track of a local file, whole; none when it has none. Throws a `FileError`.
AudioClipPtr LoadSoundTrack(const std::string& path);

/// The same for a file that must have one.
AudioClipPtr LoadAudioClip(const std::string& path);

}  // namespace platform
