/*
 * Connects a StoryRunner to the scene: it feeds the runner each frame and turns its events into
 * speech, walks, turns, animations and visibility. Placing the stage builds the walkable mesh,
 * then creates and starts a runner. From then on Update passes it the frame time, whether the
 * action is done, the tap and the user's distance. The Next button and taps on the view meet in
 * one flag, which Update consumes. What a spoken line shows is set up in BeginLine and taken down
 * in EndLine, whichever way the line ends.
 */
#include "omvira/modules/story/StoryStage.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/authoring/Fields.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "omvira/content/InfoLabel.h"
#include "omvira/core/config/InfoLabelData.h"
#include "omvira/core/utility/ObjectUtility.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/geometry/PolygonMath.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/modules/story/StoryCharacter.h"
#include "omvira/modules/story/StoryNavMesh.h"
#include "omvira/modules/story/StoryPoint.h"
#include "omvira/modules/story/StoryText.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {
namespace {

/// The rectangle round the floor's outline.
std::optional<Bounds> TryGetScannedFloor(const RoomScanner& room, float fallbackHeight) {
    const std::optional<std::vector<Loop>> outline = room.TryGetFloorOutline();
    if (!outline) return std::nullopt;

    const Rect floor = PolygonMath::BoundsOf(*outline);
    // A scan may have an outline but no height, which shows as NaN; the caller's height stands in
    // for it.
    const float height = std::isnan(room.FloorHeight()) ? fallbackHeight : room.FloorHeight();
    return Bounds{AtHeight(floor.Min(), height), AtHeight(floor.Max(), height)};
}

}  // namespace

void StoryStage::ListFields(Fields& fields) {
    fields("steps", steps);
    fields("loop", loop);
    fields("areaSize", areaSize, {1.0f, 200.0f});
    fields("buildNavMesh", buildNavMesh);
}

void StoryStage::Restart() {
    // Start raises no StepEnded for a running step, so its line and movement must be ended here
    // first.
    Interrupt();
    paused = false;
    if (runner) runner->Start();
    RefreshHud();
}

void StoryStage::TogglePause() {
    paused = !paused;
    RefreshHud();
}

void StoryStage::OnModeReady(OmviraMode) {
    nextButton = AddHudButton(StoryText::Next, [this] { Next(); });
    AddHudButton(StoryText::Restart, [this] { Restart(); });
    pauseButton = AddHudButton(StoryText::PauseButton(false), [this] { TogglePause(); });
    if (InteractionController* interaction = Interaction()) interaction->PushTapHandler(this);

    // A stage that was placed while switched off has no runner yet, so its story begins here.
    if (IsPlaced() && !runner) OnPlaced();
    RefreshHud();
}

void StoryStage::OnPlaced() {
    // This comes before the runner is dropped: once it is gone, no StepEnded would take the open
    // line down.
    Interrupt();
    if (buildNavMesh) BuildWalkableArea();

    // A stage that is switched off shows no line. It begins when it is ready again.
    runner.reset();
    if (!IsActiveAndEnabled()) return;

    // The handlers must be subscribed before Start, which raises the first StepStarted before it
    // returns.
    CreateRunner();
    runner->Start();
    ReportSkippedSteps();
    RefreshHud();
}

void StoryStage::Update() {
    // The flag is cleared even while paused, so a tap made during a pause is dropped and does not
    // end a step on resuming.
    const bool wasTapped = std::exchange(tapped, false);
    const StoryStep* step = runner && !paused ? runner->Current() : nullptr;
    if (!step) return;

    runner->Tick(Time::Delta(), IsActionDone(*step), wasTapped, UserDistance(*step));
    RefreshHud();
}

void StoryStage::OnModuleDisabled() {
    if (InteractionController* interaction = Interaction()) interaction->RemoveTapHandler(this);
    EndLine();
    nextButton.reset();
    pauseButton.reset();
    OmviraModule::OnModuleDisabled();
}

void StoryStage::OnDestroy() {
    ObjectUtility::SafeDestroy(navMesh.Get());
}

void StoryStage::BuildWalkableArea() {
    // Each placing builds a new mesh, so the one from the last place has to go first.
    ObjectUtility::SafeDestroy(navMesh.Get());

    const Vector3 position = Object().Position();
    // With areaSize 10 and the stage at x 2, z 3, the square spans x from -3 to 7 and z from -2 to
    // 8. It also serves when a room was scanned but gives no outline.
    const Bounds square = Bounds::FromCenterAndSize(position, {areaSize, 0.0f, areaSize});
    if (const RoomScanner* room = ScannedRoom()) {
        const Bounds floor = TryGetScannedFloor(*room, position.y).value_or(square);
        navMesh = StoryNavMesh::Build(Object(), StoryNavMesh::Sources(floor, room->Obstacles(), room->Walls()), floor);
    } else {
        navMesh = StoryNavMesh::Build(Object(), StoryNavMesh::Sources(square, {}, {}), square);
    }
    // With nowhere to walk there is no mesh, and the characters are not given one.
    if (!navMesh) return;

    for (StoryCharacter* character : Object().GetComponentsInChildren<StoryCharacter>()) {
        character->UseNavMesh(*navMesh);
    }
}

void StoryStage::CreateRunner() {
    // The runner gets its own copy of the steps, so later changes to the field reach the story
    // only when a new runner is made.
    runner.emplace(steps);
    runnerEvents.Clear();
    runnerEvents += runner->StepStarted.Subscribe([this](int, const StoryStep& step) { OnStepStarted(step); });
    runnerEvents += runner->StepEnded.Subscribe([this](int, const StoryStep&) { EndLine(); });
    runnerEvents += runner->Finished.Subscribe([this] { OnFinished(); });
}

void StoryStage::ReportSkippedSteps() const {
    for (const int index : Runner()->Skipped()) {
        // Indices start at 0 but the message counts from 1, so index 0 is reported as step 1.
        OmviraLog::Warning(fmt::format("Story step {0} of '{1}' misses its character, point or target and is left out.",
                                       index + 1, Object().Name()));
    }
}

// Tells the runner whether the scene has caught up with the step. Speech, animations and waits
// count as done at once, so their length comes from StoryStep::MinimumSeconds instead.
bool StoryStage::IsActionDone(const StoryStep& step) {
    const StoryCharacter* character = step.character;
    switch (step.action) {
        case StoryAction::TurnToUser: return !character || !character->IsTurning();
        case StoryAction::WalkTo: return character && !character->IsWalking();
        default: return true;
    }
}

float StoryStage::UserDistance(const StoryStep& step) const {
    const Camera* camera = ViewCamera();
    // The largest float is beyond any practical nearMeters, so a step that waits for the user goes
    // on waiting when there is no camera or character to measure from.
    if (!camera || !step.character) return std::numeric_limits<float>::max();
    // Height is left out: a camera 1.6 m above a character's feet is at distance 0, where the full
    // distance would already exceed the default nearMeters of 1.5.
    return Distance(XZ(camera->Object().Position()), XZ(step.character->Object().Position()));
}

/// The runner starts only steps that have what their action needs.
void StoryStage::OnStepStarted(const StoryStep& step) {
    switch (step.action) {
        case StoryAction::Say: BeginLine(*step.character, step); break;
        case StoryAction::WalkTo: step.character->WalkTo(step.point->Object().Position()); break;
        case StoryAction::TurnToUser:
            // Without a camera there is nobody to turn to, and no turn is begun.
            if (const Camera* camera = ViewCamera()) step.character->TurnTowards(camera->Object().Position());
            break;
        case StoryAction::PlayAnimation: step.character->PlayTrigger(step.animationTrigger); break;
        case StoryAction::Wait: break;
        case StoryAction::Show:
        case StoryAction::Hide: step.target->SetActive(step.action == StoryAction::Show); break;
    }
}

void StoryStage::OnFinished() {
    EndLine();
    // A run in which no step could start must not loop: Start would skip everything and raise
    // Finished again, calling this without end. Otherwise Start leaves a step acting, and a later
    // Tick ends it.
    if (loop && runner && runner->HasStartedAStep()) {
        runner->Start();
        return;
    }
    Toast(StoryText::TheEnd);
    RefreshHud();
}

void StoryStage::BeginLine(StoryCharacter& speaker, const StoryStep& step) {
    // Remembered so that EndLine can reach the speaker and the bubble without being told which
    // step they came from.
    talker = &speaker;
    speaker.SetTalking(true);
    speaker.Say(step.audio);
    bubble = &InfoLabel::Create(speaker.Object(), {speaker.DisplayName(), step.text, true}, Theme());
    SetSubtitle(StoryText::Subtitle(speaker.DisplayName(), step.text));
}

// Runs after every step and on interruptions, so it must cope with no line being open: talker and
// bubble may both be null. The bubble's whole object is destroyed, not just its label component.
void StoryStage::EndLine() {
    if (talker) talker->SetTalking(false);
    if (bubble) ObjectUtility::SafeDestroy(&bubble->Object());
    talker = nullptr;
    bubble = nullptr;
    SetSubtitle({});
}

void StoryStage::Interrupt() {
    EndLine();
    // All characters under the stage are halted, not just the current step's.
    for (StoryCharacter* character : Object().GetComponentsInChildren<StoryCharacter>()) {
        character->Stop();
        character->Hush();
    }
}

void StoryStage::RefreshHud() {
    // The buttons are made in OnModeReady, but Restart and TogglePause are public and may be
    // called earlier. Without this check they would reach buttons that do not exist yet.
    if (!IsModeReady()) return;
    nextButton->SetEnabled(WantsTap());
    ShowState(*nextButton, StoryText::Next, runner && runner->Phase() == StoryPhase::WaitingForTap);
    pauseButton->SetText(StoryText::PauseButton(paused));
}

}  // namespace omvira
