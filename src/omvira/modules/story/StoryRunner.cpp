/*
 * Runs a list of steps as a state machine. Start resets the run, and NextStep finds the next
 * playable step and raises the events. Tick counts the acting time, then ends the step or leaves
 * it waiting for a tap or for the user to come near.
 */
#include "omvira/modules/story/StoryRunner.h"

namespace omvira {

void StoryRunner::Start() {
    index = -1;
    skipped.clear();
    hasStartedAStep = false;
    NextStep();
}

void StoryRunner::Tick(float deltaSeconds, bool actionDone, bool tapped, float userDistance) {
    const StoryStep* step = Current();
    if (!step) return;

    if (phase == StoryPhase::Acting) elapsed += deltaSeconds;
    const bool isActedOut = phase == StoryPhase::Acting && actionDone && elapsed >= step->MinimumSeconds();
    if ((tapped && WantsTap()) || (isActedOut && step->advance == StoryAdvance::Auto)) {
        NextStep();
        return;
    }

    // Auto has returned above, so only Tap and UserNear get here. A user who is already near, say
    // at 1.2 m with nearMeters 1.5, ends the step in this same tick.
    if (isActedOut) phase = step->advance == StoryAdvance::Tap ? StoryPhase::WaitingForTap : StoryPhase::WaitingForUser;
    if (phase == StoryPhase::WaitingForUser && userDistance <= step->nearMeters) NextStep();
}

bool StoryRunner::WantsTap() const {
    // While acting, only a spoken line can be cut short by a tap; other actions must be done
    // first.
    if (phase != StoryPhase::Acting) return phase == StoryPhase::WaitingForTap;
    const StoryStep* step = Current();
    return step && step->action == StoryAction::Say && step->advance == StoryAdvance::Tap;
}

const StoryStep* StoryRunner::Current() const {
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

void StoryRunner::NextStep() {
    if (const StoryStep* ended = Current()) StepEnded.Raise(index, *ended);

    elapsed = 0.0f;
    for (++index; Current() && !Current()->IsPlayable(); ++index) skipped.push_back(index);

    if (const StoryStep* step = Current()) {
        phase = StoryPhase::Acting;
        hasStartedAStep = true;
        StepStarted.Raise(index, *step);
    } else {
        // Raised last, because a listener may call Start from it, which sets index and phase anew.
        phase = StoryPhase::Finished;
        Finished.Raise();
    }
}

}  // namespace omvira
