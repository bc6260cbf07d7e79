#pragma once

#include <array>
#include <optional>

#include "engine/math/Pose.h"
#include "omvira/Prelude.h"

namespace omvira {

/// The camera's last poses by their times, to find where it was when a late depth image was taken.
class CameraPoseBuffer {
public:
    static constexpr int Capacity = 32;
    static constexpr double ExactSeconds = 0.008;  ///< a pose this close in time is taken as it is
    static constexpr double MaxGapSeconds = 0.1;   ///< between two poses that are blended

    [[nodiscard]] int Count() const { return count; }
    void Clear() { count = 0; }

    /// The newest time again is ignored; an earlier one means a new clock, and empties the ring first.
    void Push(double time, const Pose& pose);

    [[nodiscard]] std::optional<Pose> TrySample(double time) const;

private:
    struct Entry {
        double time = 0.0;
        Pose pose;
    };

    /// Age 0 is the newest.
    [[nodiscard]] const Entry& AtAge(int age) const { return entries[(next - 1 - age + Capacity) % Capacity]; }

    std::array<Entry, Capacity> entries{};
    int next = 0;
    int count = 0;
};

}  // namespace omvira
