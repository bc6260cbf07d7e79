#pragma once

#include <optional>

namespace omvira {

/// Holds a level's drawn height still while its estimate jitters, and lets it slide when the estimate has moved.
class HeightLock {
public:
    static constexpr float DeadBand = 0.015f;       ///< metres
    static constexpr float Settle = 0.005f;         ///< metres from the target at which sliding stops
    static constexpr float DownLimit = 0.03f;       ///< metres below an agreeing AR plane
    static constexpr float PlaneAgreement = 0.02f;  ///< metres
    static constexpr float Slew = 0.02f;            ///< metres a second
    static constexpr int PendingRedraws = 3;        ///< updates in a row outside the dead band before it slides
    static constexpr int HurriedRedraws = 8;

    [[nodiscard]] bool HasValue() const { return hasValue; }
    [[nodiscard]] float Value() const { return value; }

    /// True when the value was first set or has slid. `limitDown` keeps it from sinking under an AR plane that
    /// it once agreed with.
    bool Update(float target, float seconds, std::optional<float> plane, bool limitDown);

    /// For the next few updates, one target outside the dead band is enough.
    void Hurry() { hurried = HurriedRedraws; }
    void Reset() { *this = {}; }

private:
    bool Follow(float target, float seconds);

    std::optional<float> agreedPlane;
    int pending = 0;
    int hurried = 0;
    bool moving = false;
    bool hasValue = false;
    float value = 0.0f;
};

}  // namespace omvira
