/*
 * Carries ids, ages and steady poses from one list of boxes to the next. Each new box takes the
 * nearest remembered one within reach and removes it from the memory, so no two boxes share an id.
 * The updated list then becomes the memory for the next call.
 */
#include "omvira/model/obstacles/ObstacleTracker.h"

namespace omvira {
namespace {

bool IsBarelyChanged(const ObstacleVolume& a, const ObstacleVolume& b) {
    const Vector3 growth = glm::abs(a.size - b.size);
    // The base has its own, tighter limit, or a box could stay up to 5 cm off a floor that has
    // moved.
    return Distance(a.pose.position, b.pose.position) <= ObstacleTracker::KeepDistance &&
           Angle(a.pose.rotation, b.pose.rotation) <= ObstacleTracker::KeepDegrees &&
           std::max({growth.x, growth.y, growth.z}) <= ObstacleTracker::KeepDistance &&
           std::abs(a.pose.position.y - b.pose.position.y) <= ObstacleTracker::KeepBaseHeight;
}

}  // namespace

void ObstacleTracker::Track(std::vector<ObstacleVolume>& volumes, double time) {
    matched.clear();
    for (ObstacleVolume& volume : volumes) volume = matched.emplace_back(Match(volume, time)).volume;
    previous = matched;
}

void ObstacleTracker::Reset() {
    previous.clear();
    nextId = 1;
}

ObstacleTracker::Sighting ObstacleTracker::Match(ObstacleVolume volume, double time) {
    auto nearest = previous.end();
    float nearestDistance = MatchDistance;
    for (auto candidate = previous.begin(); candidate != previous.end(); ++candidate) {
        const float distance = Distance(candidate->volume.pose.position, volume.pose.position);
        if (distance > nearestDistance) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    if (nearest == previous.end()) {
        volume.id = nextId++;
        return {volume, time};
    }

    // Copied first, because erasing invalidates the iterator.
    const Sighting before = *nearest;
    previous.erase(nearest);
    volume.id = before.volume.id;
    volume.age = static_cast<float>(time - before.firstSeen);
    // The comparison is with the pose last handed out, so slow drift adds up: at 2 cm per call a
    // box stays put twice and moves by 6 cm on the third. Kind and confidence are always the new
    // ones.
    if (IsBarelyChanged(volume, before.volume)) {
        volume.pose = before.volume.pose;
        volume.size = before.volume.size;
    }
    return {volume, before.firstSeen};
}

}  // namespace omvira
