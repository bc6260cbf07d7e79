#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "omvira/modules/story/StoryStep.h"

namespace omvira {

enum class StoryPhase { NotStarted, Acting, WaitingForTap, WaitingForUser, Finished };

/// Walks through a story's steps and decides when each ends. Whoever listens acts them out.
class StoryRunner {
public:
    explicit StoryRunner(std::vector<StoryStep> storySteps) : steps(std::move(storySteps)) {}

    /// From the beginning, in any phase. A step that was running gets no `StepEnded`.
    void Start();

    /// At most one step ends in a tick. `userDistance` is in metres from the step's character.
    void Tick(float deltaSeconds, bool actionDone, bool tapped, float userDistance);

    [[nodiscard]] bool WantsTap() const;
    [[nodiscard]] const StoryStep* Current() const;
    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] StoryPhase Phase() const { return phase; }

    /// The steps of this run that were passed over as not playable.
    [[nodiscard]] const std::vector<int>& Skipped() const { return skipped; }
    [[nodiscard]] bool HasStartedAStep() const { return hasStartedAStep; }

    Event<int, const StoryStep&> StepStarted;
    Event<int, const StoryStep&> StepEnded;
    Event<> Finished;

private:
    void NextStep();

    std::vector<StoryStep> steps;
    std::vector<int> skipped;
    int index = -1;
    StoryPhase phase = StoryPhase::NotStarted;
    float elapsed = 0.0f;  ///< seconds of acting in the current step
    bool hasStartedAStep = false;
};

}  // namespace omvira
