#pragma once

#include <optional>

#include "omvira/interaction/ITapHandler.h"
#include "omvira/modules/PlacedModule.h"
#include "omvira/modules/story/StoryRunner.h"

namespace engine {
class NavMesh;
}

namespace omvira {

class InfoLabel;

/// The story module: the characters under it act out its steps, from the beginning each time that it is placed.
class StoryStage final : public PlacedModule, public ITapHandler {
public:
    void ListFields(Fields& fields) override;

    /// None until the stage is placed.
    [[nodiscard]] const StoryRunner* Runner() const { return runner ? &*runner : nullptr; }
    [[nodiscard]] bool IsPaused() const { return paused; }

    void Next() { tapped = true; }
    void Restart();
    /// Characters finish their walk or turn while the story is paused.
    void TogglePause();

    [[nodiscard]] bool WantsTap() const override { return runner && !paused && runner->WantsTap(); }
    void OnTap(const Vector2&) override { Next(); }

private:
    void OnModeReady(OmviraMode mode) override;
    void OnPlaced() override;
    void Update() override;
    void OnModuleDisabled() override;
    void OnDestroy() override;

    void BuildWalkableArea();
    void CreateRunner();
    void ReportSkippedSteps() const;

    [[nodiscard]] static bool IsActionDone(const StoryStep& step);
    [[nodiscard]] float UserDistance(const StoryStep& step) const;

    void OnStepStarted(const StoryStep& step);
    void OnFinished();
    void BeginLine(StoryCharacter& speaker, const StoryStep& step);
    void EndLine();
    /// Ends whatever the run is in the middle of.
    void Interrupt();
    void RefreshHud();

    std::vector<StoryStep> steps;
    bool loop = false;
    float areaSize = 10.0f;  ///< metres a side, without a scanned floor
    bool buildNavMesh = true;

    std::optional<StoryRunner> runner;
    Subscriptions runnerEvents;
    Ref<NavMesh> navMesh;
    Ref<StoryCharacter> talker;
    Ref<InfoLabel> bubble;
    ButtonPtr nextButton;
    ButtonPtr pauseButton;
    bool tapped = false;  ///< waits for the next frame
    bool paused = false;
};

}  // namespace omvira
