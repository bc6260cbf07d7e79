/*
 * Moves a car back and forth on a straight road by folding the distance travelled into a place
 * between its two ends.
 */
#include "omvira/modules/eco/clean_air/TrafficCar.h"

#include "engine/authoring/Fields.h"
#include "engine/scene/Time.h"

namespace omvira {
namespace {

constexpr float ShortestRoad = 0.01f;  ///< metres

}  // namespace

void TrafficCar::ListFields(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("speed", speed, {0.0f, 100.0f});
    fields("travelled", travelled);
}

void TrafficCar::Update() {
    travelled += speed * Time::Delta();
    // Two road lengths make a round trip: 1.25 lengths give a blend of 0.75, on the way back.
    const float lengths = Repeat(travelled / std::max(Distance(from, to), ShortestRoad), 2.0f);
    Object().SetLocalPosition(Lerp(from, to, 1.0f - std::abs(lengths - 1.0f)));

    const Vector3 heading = Normalized(lengths < 1.0f ? to - from : from - to);
    if (heading != Vector3()) Object().SetLocalRotation(LookRotation(heading));
}

}  // namespace omvira
