#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/math/Vector.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;
struct PosterMedia;
class VideoSurface;

/// Puts an image target's media on its content: a video on a quad that lies on the image, a sound on the content.
namespace PosterPlayer {

inline constexpr std::string_view VideoObjectName = "Poster Video";
inline constexpr float HeightAboveImage = 0.002f;  ///< metres

/// Starts the media. None when there is neither a video nor a sound. `imageSize` is the printed size in metres.
VideoSurface* Attach(SceneObject& content, const PosterMedia& media, const Vector2& imageSize,
                     const OmviraTheme* theme);

}  // namespace PosterPlayer
}  // namespace omvira
