#pragma once

namespace omvira {

/// Tells a clean build what it draws.
struct SurfaceBuildSettings {
    static constexpr float FloorTolerance = 0.04f;  ///< m that simplifying may move an outline
    static constexpr float RaisedTolerance = 0.03f;

    bool isFloor = false;
    float roomYaw = 0.0f;  ///< degrees
    bool hasRoomYaw = false;
    bool settle = false;  ///< take a changed outline at once

    [[nodiscard]] float Tolerance() const { return isFloor ? FloorTolerance : RaisedTolerance; }

    /// The yaw along which outlines are squared and filled.
    [[nodiscard]] float Yaw() const { return hasRoomYaw ? roomYaw : 0.0f; }
};

}  // namespace omvira
