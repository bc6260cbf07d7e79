/*
 * Keeps recent poses in a ring whose times strictly fall with age, which `Push` ensures and the
 * search in `TrySample` relies on.
 */
#include "omvira/scan/sources/CameraPoseBuffer.h"

namespace omvira {

void CameraPoseBuffer::Push(double time, const Pose& pose) {
    if (count > 0 && time == AtAge(0).time) return;
    if (count > 0 && time < AtAge(0).time) Clear();
    entries[next] = {time, pose};
    next = (next + 1) % Capacity;
    count = std::min(count + 1, Capacity);
}

std::optional<Pose> CameraPoseBuffer::TrySample(double time) const {
    int age = 0;
    while (age < count && AtAge(age).time >= time) ++age;
    // The loop stops at the first pose older than `time`, so these two enclose it; either is null
    // at an end of the ring.
    const Entry* later = age > 0 ? &AtAge(age - 1) : nullptr;
    const Entry* earlier = age < count ? &AtAge(age) : nullptr;

    constexpr double Never = std::numeric_limits<double>::infinity();
    const double untilLater = later ? later->time - time : Never;
    const double sinceEarlier = earlier ? time - earlier->time : Never;
    if (later && untilLater <= ExactSeconds && untilLater <= sinceEarlier) return later->pose;
    if (earlier && sinceEarlier <= ExactSeconds) return earlier->pose;
    if (!later || !earlier || later->time - earlier->time > MaxGapSeconds) return std::nullopt;

    // For poses at 1.000 and 1.033, a time of 1.010 is over 8 ms from both, and blends with t =
    // 0.010 / 0.033 ≈ 0.3.
    const auto t = static_cast<float>(sinceEarlier / (later->time - earlier->time));
    return Lerp(earlier->pose, later->pose, t);
}

}  // namespace omvira
