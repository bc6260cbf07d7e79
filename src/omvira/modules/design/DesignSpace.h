#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "omvira/modules/PlacedModule.h"
#include "omvira/modules/design/DesignStartPoint.h"
#include "omvira/modules/design/DesignView.h"

namespace omvira {

/// A design that the user walks through: in the real room, or in surroundings of its own. Those hide the room, so
/// holding the view button lets the user peek at it.
class DesignSpace final : public PlacedModule {
public:
    static constexpr long long PeekDelayMilliseconds = 350;

    void ListFields(Fields& fields) override;

    /// The design's extent, in metres.
    [[nodiscard]] const Vector3& Size() const { return size; }
    [[nodiscard]] const Color& SkyColor() const { return skyColor; }
    [[nodiscard]] DesignStartPoint* StartPoint() const { return startPoint; }
    [[nodiscard]] SceneObject* VirtualOnly() const { return virtualOnly; }

    [[nodiscard]] DesignView View() const { return view; }
    [[nodiscard]] bool IsVirtual() const { return view == DesignView::Virtual; }
    void SetView(DesignView value);
    void ToggleView() { SetView(IsVirtual() ? DesignView::AR : DesignView::Virtual); }

    /// The camera picture shows for the moment, although the view is Virtual.
    [[nodiscard]] bool IsPeeking() const { return peeking; }
    void SetPeeking(bool value);

    /// After every `SetView`, even one that changes nothing.
    Event<DesignView> ViewChanged;

private:
    void Awake() override;
    void OnModeReady(OmviraMode mode) override;
    void OnPlaced() override { ApplyView(); }
    void OnModuleDisabled() override;

    void AddViewButton();
    void WalkToStart();
    void ApplyView();

    void BeginPress();
    void StartPeek();
    void EndPress();
    void OnViewClicked();

    Vector3 size{8.0f, 3.0f, 6.0f};
    Color skyColor{0.62f, 0.78f, 0.93f, 1.0f};
    Ref<DesignStartPoint> startPoint;
    Ref<SceneObject> virtualOnly;  ///< walls, floors and surroundings, for which AR has the real ones
    DesignView startView = DesignView::AR;
    bool showViewButton = true;

    DesignView view = DesignView::AR;
    ButtonPtr viewButton;
    Subscriptions viewButtonPresses;
    Subscription peekStart;
    bool warned = false;
    bool peeking = false;
    bool suppressClick = false;  ///< the click that ends a hold is no switch
};

}  // namespace omvira
