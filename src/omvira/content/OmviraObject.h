#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "omvira/core/config/InfoLabelData.h"

namespace omvira {

class InfoLabel;
class ObjectManipulator;
class SelectionIndicator;
class SurfaceHolder;

/// The handle on every piece of content that the user can select: a placed object, an image's content, an info card.
/// Only `OmviraObjectFactory` makes one. It destroys its label and its anchor holder along with itself.
class OmviraObject final : public Component {
public:
    void Initialize(std::string name, InfoLabelData infoData, ObjectManipulator* objectManipulator,
                    InfoLabel* infoLabel, SelectionIndicator& selectionIndicator, bool placed);

    [[nodiscard]] const std::string& DisplayName() const { return displayName; }
    [[nodiscard]] const InfoLabelData& Info() const { return info; }
    /// Placed by the user: only such objects count towards the limit and can be deleted.
    [[nodiscard]] bool IsPlaced() const { return isPlaced; }
    [[nodiscard]] bool IsShown() const { return IsActiveAndEnabled(); }

    [[nodiscard]] ObjectManipulator* Manipulator() const { return manipulator; }
    [[nodiscard]] bool IsManipulatable() const { return manipulator != nullptr; }

    void SetSelected(bool selected);

    [[nodiscard]] InfoLabel* Label() const { return label; }
    [[nodiscard]] bool HasLabel() const { return label != nullptr; }
    [[nodiscard]] bool IsLabelVisible() const;
    /// A wish: the label shows only while the object does.
    void SetLabelVisible(bool visible);
    void ToggleLabel() { SetLabelVisible(!IsLabelVisible()); }

    /// The label follows the selection, as an info card's does.
    [[nodiscard]] bool ShowsLabelOnSelect() const { return showsLabelOnSelect; }
    void SetShowsLabelOnSelect(bool value) { showsLabelOnSelect = value; }

    [[nodiscard]] bool IsOnWall() const { return isOnWall; }
    /// That of the wall on which it hangs now.
    [[nodiscard]] const Quaternion& WallRotation() const { return wallRotation; }
    void SetOnWall(const Quaternion& rotation);

    /// What holds it in the room: an AR anchor, or a holder on a scanned level.
    [[nodiscard]] SceneObject* AnchorHolder() const { return anchorHolder; }
    void SetAnchorHolder(SceneObject* holder);

    /// None while it hangs from an AR anchor, or from nothing.
    [[nodiscard]] SurfaceHolder* Holder() const { return surfaceHolder; }
    /// Its holder is bound to a scanned level.
    [[nodiscard]] bool HasSurface() const;
    [[nodiscard]] float HeightAboveSurface() const;
    /// Stands it on this holder, and destroys the one it had.
    void HangFrom(SurfaceHolder& holder);
    /// Puts it back at its holder's origin.
    void StandOnHolder();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ApplyLabel();

    Ref<ObjectManipulator> manipulator;
    Ref<InfoLabel> label;
    Ref<SelectionIndicator> indicator;
    Ref<SceneObject> anchorHolder;
    Ref<SurfaceHolder> surfaceHolder;
    std::string displayName;
    InfoLabelData info;
    Quaternion wallRotation;
    Subscription poseReset;
    bool labelWanted = false;
    bool isPlaced = false;
    bool isOnWall = false;
    bool showsLabelOnSelect = false;
};

}  // namespace omvira
