#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Pose.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "omvira/interaction/GestureFrame.h"
#include "omvira/interaction/TapHandlerStack.h"
#include "omvira/scan/map/SurfaceHit.h"

namespace omvira {

class ObjectManipulator;
class OmviraManager;
class OmviraObject;
struct PlaceableItem;
struct PlacementParent;

/// The floor or table under a screen point.
struct SurfaceAnswer {
    std::optional<Pose> pose;           ///< none where nothing may stand
    int levelId = SurfaceHit::NoLevel;  ///< the scanned level, when the pose lies on one
    std::string_view refusal;           ///< why not, for the user; empty for a plain miss
};

/// Turns touches, mouse and keys into actions on the scene. It sits on the manager's object.
///
/// A press goes to the first of: the user interface, the top-most tap handler that wants it, the object under it.
/// A tap on empty space clears the selection or, without one, places the selected placeable.
class InteractionController final : public Component {
public:
    /// An index outside the configured placeables is ignored.
    void SelectPlaceable(int index);
    [[nodiscard]] int SelectedPlaceableIndex() const { return selectedPlaceableIndex; }
    /// None without placeables, and for an entry that the author left empty.
    [[nodiscard]] const PlaceableItem* SelectedPlaceable() const;

    [[nodiscard]] OmviraObject* Selected() const { return selected; }
    void Select(OmviraObject* target);
    void ClearSelection() { Select(nullptr); }
    /// Only what the user placed is deleted.
    void DeleteSelected();

    /// The handler is a component, or something else that a `Ref` can point to: `PushTapHandler(this)`.
    void PushTapHandler(const Ref<ITapHandler>& handler) { tapHandlers.Push(handler); }
    void RemoveTapHandler(const ITapHandler* handler) { tapHandlers.Remove(handler); }
    [[nodiscard]] bool IsTapCaptured() { return tapHandlers.TopWanting() != nullptr; }

    [[nodiscard]] SurfaceAnswer TryGetSurface(const Vector2& screenPosition) const;
    [[nodiscard]] std::optional<Pose> TryGetWallPose(const Vector2& screenPosition) const;

    void Notify(std::string_view message) const { Notification.Raise(std::string(message)); }

    void ListFields(Fields& fields) override;

    /// Carries none when the selection is cleared, and when the selected object has been destroyed.
    Event<OmviraObject*> SelectionChanged;
    /// Why a tap placed nothing.
    Event<const std::string&> Notification;

private:
    /// One pointer's way from going down to coming up.
    struct Press {
        Vector2 position;
        float time = 0.0f;
        bool isOverUI = false;
        bool usedTwoFingers = false;
        bool isDragging = false;

        /// A handler or an object took the press. It stays taken when that one is destroyed.
        bool isTaken = false;
        Ref<ITapHandler> handler;
        Ref<OmviraObject> object;
    };

    struct Fingers {
        Vector2 a;
        Vector2 b;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void HandleKeyboard(const GestureFrame& frame);
    void HandleTwoPointers(const Fingers& fingers);
    void HandleOnePointer(const GestureFrame& frame);
    [[nodiscard]] ObjectManipulator* SelectedManipulator() const;

    void BeginPress(const Vector2& point);
    void ContinuePress(const Vector2& point);
    void EndPress(const Vector2& point);
    OmviraObject* Pick(const Vector2& point);

    void DragOnFloor(OmviraObject& object, const Vector2& point) const;
    void DragOnWall(OmviraObject& object, const Vector2& point) const;

    void TryPlace(const Vector2& point);
    void PlaceOnFloor(const PlaceableItem& item, const Vector2& point);
    void PlaceOnWall(const PlaceableItem& item, const Vector2& point);
    [[nodiscard]] std::string_view NoSurfaceText() const;
    void Spawn(const PlaceableItem& item, const Pose& pose, const PlacementParent& parent);

    float tapMaxMovePixels = 25.0f;  ///< also where a drag begins
    float tapMaxSeconds = 0.4f;
    float keyboardRotateSpeed = 120.0f;  ///< degrees a second
    float scrollScaleStep = 0.1f;        ///< share of the size, a wheel step
    float pickDistance = 50.0f;          ///< metres

    Ref<OmviraManager> manager;
    TapHandlerStack tapHandlers;
    std::optional<Press> press;
    std::optional<Fingers> previousFingers;
    std::vector<RaycastHit> pickHits;
    int selectedPlaceableIndex = 0;
    Ref<OmviraObject> selected;
    bool hasAnnouncedSelection = false;  ///< listeners last heard of an object, not of none
};

}  // namespace omvira
