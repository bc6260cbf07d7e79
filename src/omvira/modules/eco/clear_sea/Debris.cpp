/*
 * Lets a piece of debris sway around a remembered home position while it slowly turns.
 */
#include "omvira/modules/eco/clear_sea/Debris.h"

#include "engine/authoring/Fields.h"
#include "engine/scene/Time.h"

namespace omvira {
namespace {

constexpr float DriftRate = 0.45f;  ///< radians a second
constexpr float YawRate = 12.0f;    ///< degrees a second
constexpr float RollRate = 6.0f;

}  // namespace

void Debris::ListFields(Fields& fields) {
    fields("kind", kind);
    fields("grams", grams, {0.0f, 100000.0f});
    fields.ShownText("fact", fact, TextMarkup::None);
    fields("drift", drift, {0.0f, 10.0f});
}

void Debris::ResetPiece() {
    // Home is read only once: Update moves the piece, so a later reading would take a swayed
    // position for home.
    if (!home) {
        home = Object().LocalPosition();
        // Neighbours get unlike phases, so that they do not sway in step.
        phase = std::fmod(3.1f * home->x + 1.7f * home->z, 6.28f);
    }
    Object().SetLocalPosition(*home);
    Object().SetActive(true);
}

void Debris::Update() {
    if (!home) return;
    const float angle = Time::Now() * DriftRate + phase;
    const Vector3 sway(std::sin(angle), 0.5f * std::sin(1.7f * angle), std::cos(0.8f * angle));
    const Quaternion tumble = Euler(0.0f, YawRate * Time::Delta(), RollRate * Time::Delta());
    // The position is worked out afresh from home, but the rotation builds on the last frame's, so
    // it is normalized to keep rounding errors from growing.
    Object().SetLocalPose({*home + sway * drift, glm::normalize(Object().LocalRotation() * tumble)});
}

}  // namespace omvira
