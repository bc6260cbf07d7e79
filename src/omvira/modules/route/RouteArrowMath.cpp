/*
 * Holds the words and the direction of each arrow in one switch, so that the two cannot drift
 * apart, and derives the rotation from the direction.
 */
#include "omvira/modules/route/RouteArrowMath.h"

namespace omvira::RouteArrowMath {
namespace {

struct Meaning {
    std::string_view words;
    Vector3 direction;
};

Meaning MeaningOf(RouteArrow arrow) {
    switch (arrow) {
        case RouteArrow::Left: return {"left", {-1.0f, 0.0f, 0.0f}};
        case RouteArrow::Right: return {"right", {1.0f, 0.0f, 0.0f}};
        case RouteArrow::Straight: return {"straight on", {0.0f, -1.0f, 0.0f}};
        case RouteArrow::Up: return {"up", {0.0f, 0.0f, 1.0f}};
        case RouteArrow::Down: return {"down", {0.0f, 0.0f, -1.0f}};
        case RouteArrow::Back: return {"turn around", {0.0f, 1.0f, 0.0f}};
        case RouteArrow::None: break;
    }
    return {};
}

}  // namespace

std::string_view Words(RouteArrow arrow) {
    return MeaningOf(arrow).words;
}

Vector3 Direction(RouteArrow arrow) {
    return MeaningOf(arrow).direction;
}

Quaternion Rotation(RouteArrow arrow) {
    const Vector3 direction = Direction(arrow);
    // Straight and Back run along y itself. With y as the up axis too, the roll about the
    // direction would be undefined, so Forward takes its place.
    const bool crossesImage = direction.y != 0.0f;
    return LookRotation(direction, crossesImage ? Axis::Forward : Axis::Up);
}

}  // namespace omvira::RouteArrowMath
