#pragma once

#include <string>
#include <vector>

#include "omvira/modules/OmviraModule.h"
#include "omvira/modules/vision/EyeHeights.h"
#include "omvira/modules/vision/VisionFilterEntry.h"

namespace omvira {

class DesignSpace;
class VisionFilterView;

/// Shows the scene as people with impaired vision see it and, where there is a design space, from a lower eye.
/// The filter and the eye height outlast a disable.
class VisionSimulator final : public OmviraModule {
public:
    void ListFields(Fields& fields) override;

    /// Each kind once, in the order of the entries.
    [[nodiscard]] std::vector<VisionFilterKind> OfferedFilters() const;
    [[nodiscard]] VisionFilterKind Current() const { return current; }
    void SetFilter(VisionFilterKind kind);
    void NextFilter() { SetFilter(VisionFilter::Next(OfferedFilters(), current)); }

    [[nodiscard]] EyeHeight Eye() const { return eye; }
    void SetEye(EyeHeight value);
    void NextEye() { SetEye(EyeHeights::Next(eye)); }
    /// How far the design rises for that eye, in metres.
    [[nodiscard]] float EyeOffset(EyeHeight value) const;

    /// None while it is disabled, or has nothing to draw with.
    [[nodiscard]] VisionFilterView* View() const { return view; }

private:
    void OnModeReady(OmviraMode mode) override;
    void OnModuleDisabled() override;

    void CreateView();
    void FollowDesign();
    void ApplyFilter();
    void ApplyEye();
    void LiftDesign(float meters) const;
    [[nodiscard]] std::string DescriptionOf(VisionFilterKind kind) const;

    std::vector<VisionFilterEntry> filters = VisionFilterEntry::Defaults();
    bool offerEyeHeights = true;
    float standingEyeHeight = 1.5f;  ///< metres
    float wheelchairEyeHeight = 1.2f;
    float childEyeHeight = 1.0f;

    Ref<VisionFilterView> view;
    ButtonPtr visionButton;
    ButtonPtr eyeButton;
    Ref<DesignSpace> design;
    Subscription designViewChanged;
    VisionFilterKind current = VisionFilterKind::Normal;
    EyeHeight eye = EyeHeight::Standing;
};

}  // namespace omvira
