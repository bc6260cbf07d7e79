/*
 * Moves a fish around a circle with a slight bob, two for each lap, and turns it the way it swims.
 */
#include "omvira/modules/eco/clear_sea/SeaFish.h"

#include "engine/authoring/Fields.h"
#include "engine/scene/Time.h"

namespace omvira {
namespace {

constexpr float BobHeight = 0.08f;            ///< metres
constexpr float LookAhead = 0.1f;             ///< radians
constexpr float LeastHeadingSquared = 1e-5f;  ///< m²

}  // namespace

void SeaFish::ListFields(Fields& fields) {
    fields("centre", centre);
    fields("radius", radius, {0.0f, 100.0f});
    fields("speed", speed, {-20.0f, 20.0f});
    fields("returnsAt", returnsAt, {0.0f, 1.0f});
    fields("angle", angle);
}

void SeaFish::Update() {
    angle += speed * Time::Delta();
    Object().SetLocalPosition(OnCircle(angle) + Axis::Up * (std::sin(2.0f * angle) * BobHeight));

    // Looks towards a point slightly further round; a negative speed looks the other way, or the
    // fish would swim backwards.
    const Vector3 heading = OnCircle(angle + (speed < 0.0f ? -LookAhead : LookAhead)) - OnCircle(angle);
    // With a radius below about 0.03 m the two points nearly coincide, and the old rotation stays.
    if (LengthSquared(heading) > LeastHeadingSquared) Object().SetLocalRotation(LookRotation(heading));
}

Vector3 SeaFish::OnCircle(float radians) const {
    return centre + Vector3(std::cos(radians), 0.0f, std::sin(radians)) * radius;
}

}  // namespace omvira
