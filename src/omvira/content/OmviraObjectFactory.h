#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

class OmviraObject;
struct ImageTargetItem;
struct InfoLabelData;
struct OmviraTheme;
struct PlaceableItem;

/// The only maker of `OmviraObject`s, one function for each kind of content.
namespace OmviraObjectFactory {

/// The item has a template; `pose` is in the world.
OmviraObject& SpawnPlaceable(const PlaceableItem& item, const Pose& pose, SceneObject* parent,
                             const Vector2& scaleLimits, const OmviraTheme* theme);

/// `anchor` stands on the image, with its up axis out of it; `imageSize` is in metres. The content can be turned
/// and scaled, but not dragged.
OmviraObject& SpawnImageContent(const ImageTargetItem& item, SceneObject& anchor, const Vector2& imageSize,
                                const OmviraTheme* theme, const std::optional<Vector2>& scaleLimits = std::nullopt);

/// Makes an object of the scene selectable, with a label that shows while it is selected.
OmviraObject& AttachInfoCard(SceneObject& target, const std::string& displayName, const InfoLabelData& info,
                             const OmviraTheme* theme);

}  // namespace OmviraObjectFactory
}  // namespace omvira
