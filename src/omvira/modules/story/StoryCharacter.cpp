/*
 * Moves a character frame by frame towards goals that are set from outside. WalkTo and TurnTowards
 * store a destination or a point to look at; Update then walks, turns, and passes the speed of the
 * step to the animator and the bobbing body. Each goal is cleared once it is reached, and that is
 * when IsWalking or IsTurning becomes false. On a nav mesh the agent leads the way, otherwise the
 * character heads straight for the goal.
 */
#include "omvira/modules/story/StoryCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/media/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Time.h"

namespace omvira {
namespace {

constexpr float NavMeshReach = 2.0f;  ///< metres
constexpr float VoiceSpatialBlend = 0.8f;
constexpr float LeastLookDistance = 0.01f;  ///< metres
constexpr float FacingDegrees = 2.0f;       ///< a turn ends this near its heading
constexpr float LeastBobSpeed = 0.05f;      ///< m/s
constexpr float BobRate = 10.0f;            ///< radians a second
constexpr float BobHeight = 0.05f;          ///< metres

}  // namespace

void StoryCharacter::ListFields(Fields& fields) {
    fields.ShownText("displayName", displayName, TextMarkup::Rich);
    fields("walkSpeed", walkSpeed, {0.2f, 20.0f});
    fields("animator", animator);
}

std::string StoryCharacter::DisplayName() const {
    return TrimmedOr(displayName, Object().Name());
}

void StoryCharacter::UseNavMesh(NavMesh& navMesh) {
    // Looks for the nearest point within 2 m. If there is none, no agent is added here.
    const std::optional<Vector3> point = navMesh.Area().TryFindNearest(Object().Position(), NavMeshReach);
    if (!point) return;

    agent = &Object().GetOrAddComponent<NavAgent>();
    agent->Warp(navMesh, *point, {.speed = walkSpeed});
}

void StoryCharacter::WalkTo(const Vector3& position) {
    // A straight walk sets the heading itself, and a leftover look point would turn the character
    // a second time in the same frame.
    lookAt.reset();
    destination = position;
    if (IsOnNavMesh()) agent->SetDestination(position);
}

void StoryCharacter::Stop() {
    destination.reset();
    lookAt.reset();
    if (agent) agent->Stop();
}

void StoryCharacter::SetTalking(bool talking) {
    if (animator) animator->SetBool("Talk", talking);
}

void StoryCharacter::PlayTrigger(const std::string& trigger) {
    if (animator && !IsBlank(trigger)) animator->SetTrigger(Trimmed(trigger));
}

const Animator* StoryCharacter::TriggeredAnimator() const {
    // Searches for itself when animator is not set, so it can answer before Awake has run.
    return animator ? animator.Get() : Object().GetComponentInChildren<Animator>(Lookup::IncludeInactive);
}

void StoryCharacter::Say(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    // The first clip adds the audio source, and later clips reuse it.
    if (!voice) {
        voice = &Object().AddComponent<AudioSource>();
        voice->spatialBlend = VoiceSpatialBlend;
    }
    voice->clip = clip;
    voice->Play();
}

void StoryCharacter::Hush() {
    if (voice) voice->Stop();
}

void StoryCharacter::Awake() {
    if (!animator) animator = Object().GetComponentInChildren<Animator>();
    body = Object().FindChild("Body");
    // Bob offsets the body from this position. Offsets from the current one would add up over the
    // frames.
    if (body) bodyRest = body->LocalPosition();
}

void StoryCharacter::Update() {
    float speed = 0.0f;
    // Walking comes first, so that Turn measures its direction from the new position.
    if (destination) speed = IsOnNavMesh() ? WalkOnNavMesh() : WalkStraight(*destination);
    if (lookAt) Turn(*lookAt);
    if (animator) animator->SetFloat("Speed", speed);
    if (body) Bob(speed);
}

bool StoryCharacter::IsOnNavMesh() const {
    return agent && agent->Mesh();
}

float StoryCharacter::WalkOnNavMesh() {
    if (agent->RemainingDistance() > ArriveDistance) return agent->Speed();
    destination.reset();
    return 0.0f;
}

float StoryCharacter::WalkStraight(const Vector3& goal) {
    const Vector3 position = Object().Position();
    // Takes the character's own height, so a goal above or below it can still be reached.
    const Vector3 target = WithY(goal, position.y);
    // Covers the last 0.15 m in one go. Beyond it the direction passed to TurnStep is never zero.
    if (Distance(position, target) <= ArriveDistance) {
        Object().SetPosition(target);
        destination.reset();
        return 0.0f;
    }
    TurnStep(target - position);
    Object().SetPosition(MoveTowards(position, target, walkSpeed * Time::Delta()));
    return walkSpeed;
}

void StoryCharacter::Turn(const Vector3& towards) {
    const Vector3 direction = WithY(towards - Object().Position(), 0.0f);
    // The length is tested first: a point straight above or below gives no heading, and TurnStep
    // is then skipped.
    if (Length(direction) < LeastLookDistance || TurnStep(direction) < FacingDegrees) lookAt.reset();
}

float StoryCharacter::TurnStep(const Vector3& flatDirection) {
    const Quaternion heading = LookRotation(flatDirection);
    // At 240 degrees a second, a frame of 0.02 s turns by at most 4.8 degrees.
    Object().SetRotation(RotateTowards(Object().Rotation(), heading, TurnDegreesPerSecond * Time::Delta()));
    return Angle(Object().Rotation(), heading);
}

void StoryCharacter::Bob(float speed) {
    // Standing sets the phase to 0, which puts the body back at rest. The absolute sine below
    // makes a hop of each half wave, one every π / 10 ≈ 0.31 s.
    bob = speed > LeastBobSpeed ? bob + BobRate * Time::Delta() : 0.0f;
    body->SetLocalPosition(bodyRest + Axis::Up * (std::abs(std::sin(bob)) * BobHeight));
}

}  // namespace omvira
