#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
class NavMesh;
struct AudioClip;
}  // namespace engine

namespace omvira {

/// Someone who walks, turns and talks in a story. An animator under it gets "Speed", "Talk" and the story's
/// triggers, and a child named "Body" bobs while it walks; it does without either.
class StoryCharacter final : public Component {
public:
    static constexpr float ArriveDistance = 0.15f;  ///< metres
    static constexpr float TurnDegreesPerSecond = 240.0f;

    void ListFields(Fields& fields) override;

    [[nodiscard]] std::string DisplayName() const;
    [[nodiscard]] bool IsWalking() const { return destination.has_value(); }
    [[nodiscard]] bool IsTurning() const { return lookAt.has_value(); }

    /// Steps onto the mesh. When that is out of reach, it keeps walking in straight lines.
    void UseNavMesh(NavMesh& navMesh);

    /// Positions are in the world.
    void WalkTo(const Vector3& position);
    void TurnTowards(const Vector3& position) { lookAt = position; }
    void Stop();

    /// Only the look of it: see `Say` and `Hush` for the voice.
    void SetTalking(bool talking);
    void PlayTrigger(const std::string& trigger);
    /// The animator that its triggers go to: the one that it is given, or else the first under it. None without one.
    [[nodiscard]] const Animator* TriggeredAnimator() const;
    void Say(const std::shared_ptr<AudioClip>& clip);
    void Hush();

private:
    void Awake() override;
    void Update() override;

    [[nodiscard]] bool IsOnNavMesh() const;

    /// Each returns the speed of the step.
    float WalkOnNavMesh();
    float WalkStraight(const Vector3& goal);

    void Turn(const Vector3& towards);
    /// Returns the degrees still to turn.
    float TurnStep(const Vector3& flatDirection);
    void Bob(float speed);

    std::string displayName = "Character";
    float walkSpeed = 1.1f;  ///< m/s
    Ref<Animator> animator;

    Ref<NavAgent> agent;
    Ref<AudioSource> voice;
    std::optional<Vector3> destination;
    std::optional<Vector3> lookAt;
    float bob = 0.0f;  ///< phase, radians
    Ref<SceneObject> body;
    Vector3 bodyRest;
};

}  // namespace omvira
