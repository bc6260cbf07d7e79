/*
 * Chooses where an image's media plays and starts it: a video gets its own quad just above the
 * image, while a sound alone plays on the content itself. `imageSize` and the content's scale
 * together decide the quad's local pose and scale.
 */
#include "omvira/content/PosterPlayer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "omvira/content/PosterLayout.h"
#include "omvira/content/VideoSurface.h"
#include "omvira/core/config/PosterMedia.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/theme/ThemeMaterials.h"

namespace omvira::PosterPlayer {
namespace {

constexpr float MinScale = 0.0001f;

MaterialPtr CreateMaterial(const OmviraTheme* theme) {
    MaterialPtr material = ThemeMaterials::Plain(theme, Colors::White);
    if (!material) return nullptr;

    material->SetName(std::string(VideoObjectName));
    material->SetRenderQueue(RenderQueue::Opaque);
    return material;
}

SceneObject& CreateVideoQuad(SceneObject& content, const Vector2& imageSize, const OmviraTheme* theme) {
    const Vector3 scale = content.LocalScale();
    // The offset is local, so it is divided by the parent's scale: at 0.5 it becomes 0.004, which
    // is 0.002 again once scaled. A scale near zero would blow it up, so the division is skipped.
    const float lift = std::abs(scale.y) < MinScale ? HeightAboveImage : HeightAboveImage / scale.y;

    SceneObject& quad = CreateQuad(std::string(VideoObjectName), &content, CreateMaterial(theme)).Object();
    quad.SetLocalPose({Axis::Up * lift, Euler(90.0f, 0.0f, 0.0f)});
    quad.SetLocalScale(PosterLayout::QuadScale(imageSize, scale));
    return quad;
}

}  // namespace

VideoSurface* Attach(SceneObject& content, const PosterMedia& media, const Vector2& imageSize,
                     const OmviraTheme* theme) {
    if (!media.HasAny()) return nullptr;

    SceneObject& target = media.HasVideo() ? CreateVideoQuad(content, imageSize, theme) : content;
    auto& surface = target.AddComponent<VideoSurface>();
    // Has to come before `Play`, which creates outputs for the clips it finds.
    surface.Configure(media.video, media.audio, media.loop, media.Volume());
    surface.Play();
    return &surface;
}

}  // namespace omvira::PosterPlayer
