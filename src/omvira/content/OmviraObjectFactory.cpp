/*
 * Turns a new or existing scene object into selectable content: it gets a collider, a manipulator
 * where the user may turn or scale it, and then a label, a ring and the `OmviraObject` that ties
 * them together. The three public functions prepare the object in different ways and meet in
 * `Attach`. Name, scale and collider come first, because the later steps read them or add
 * children. A null theme leaves the ring without a material and with the fallback accent colour.
 */
#include "omvira/content/OmviraObjectFactory.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "omvira/camera/ImageTargetOutline.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PosterPlayer.h"
#include "omvira/content/SelectionIndicator.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/interaction/ObjectManipulator.h"

namespace omvira::OmviraObjectFactory {
namespace {

constexpr float ImageColliderThickness = 0.01f;  ///< metres

/// Adds what all content has: its label, its selection ring and its handle.
OmviraObject& Attach(SceneObject& instance, const std::string& displayName, const InfoLabelData& info,
                     ObjectManipulator* manipulator, const OmviraTheme* theme, bool isPlaced) {
    InfoLabel* label = info.HasContent() ? &InfoLabel::Create(instance, info, theme) : nullptr;
    SelectionIndicator& ring = SelectionIndicator::Create(instance, theme ? theme->highlightMaterial : nullptr,
                                                          theme ? theme->accentColor : OmviraTheme::FallbackAccent);

    auto& object = instance.AddComponent<OmviraObject>();
    object.Initialize(displayName, info, manipulator, label, ring, isPlaced);
    return object;
}

/// The item's model on the image or, without one, the image itself as something to tap.
SceneObject& CreateImageBody(const ImageTargetItem& item, SceneObject& anchor, const Vector2& imageSize) {
    // The empty body draws nothing, so the box is what a tap can hit: as large as the image and
    // one centimetre thick.
    if (!item.prefab) {
        SceneObject& body = SceneObject::Create({}, &anchor);
        body.AddComponent<BoxCollider>().size = AtHeight(imageSize, ImageColliderThickness);
        return body;
    }

    SceneObject& body = item.prefab->Instantiate(&anchor);
    // Sets the model on the anchor's origin, whatever offset its template holds.
    body.SetLocalPosition({});
    ObjectUtility::EnsureCollider(body);
    return body;
}

}  // namespace

OmviraObject& SpawnPlaceable(const PlaceableItem& item, const Pose& pose, SceneObject* parent,
                             const Vector2& scaleLimits, const OmviraTheme* theme) {
    SceneObject& instance = item.prefab->Instantiate(parent, pose);
    instance.SetName(item.ResolvedName());
    // Multiplying keeps the template's proportions: (2, 1, 1) at 0.5 becomes (1, 0.5, 0.5). The
    // manipulator below takes the result as its base scale, so this has to come first.
    instance.SetLocalScale(instance.LocalScale() * item.defaultScale);
    ObjectUtility::EnsureCollider(instance);

    auto& manipulator = instance.AddComponent<ObjectManipulator>();
    manipulator.Initialize(instance.LocalScale(), scaleLimits, /*isMovable=*/true);
    return Attach(instance, instance.Name(), item.info, &manipulator, theme, /*isPlaced=*/true);
}

OmviraObject& SpawnImageContent(const ImageTargetItem& item, SceneObject& anchor, const Vector2& imageSize,
                                const OmviraTheme* theme, const std::optional<Vector2>& scaleLimits) {
    ImageTargetOutline::Create(anchor, imageSize, theme);
    SceneObject& content = CreateImageBody(item, anchor, imageSize);
    content.SetName(item.ResolvedName() + " Content");

    auto& manipulator = content.AddComponent<ObjectManipulator>();
    manipulator.Initialize(content.LocalScale(), scaleLimits.value_or(OmviraConfig::DefaultScaleLimits),
                           /*isMovable=*/false);
    OmviraObject& object = Attach(content, item.ResolvedName(), item.info, &manipulator, theme, /*isPlaced=*/false);

    // With neither a model nor a video there is nothing to see, and a sound does not change that,
    // so the label shows at once instead of waiting for the user.
    const bool isLabelTheContent = !item.prefab && !item.media.HasVideo();
    if (isLabelTheContent) object.SetLabelVisible(true);
    // Comes after `Attach`, so the video quad does not exist yet when the ring is sized.
    PosterPlayer::Attach(content, item.media, imageSize, theme);
    return object;
}

OmviraObject& AttachInfoCard(SceneObject& target, const std::string& displayName, const InfoLabelData& info,
                             const OmviraTheme* theme) {
    ObjectUtility::EnsureCollider(target);
    // Without a manipulator the card reports `IsManipulatable` as false.
    OmviraObject& card = Attach(target, displayName, info, nullptr, theme, /*isPlaced=*/false);
    card.SetShowsLabelOnSelect(true);
    return card;
}

}  // namespace omvira::OmviraObjectFactory
