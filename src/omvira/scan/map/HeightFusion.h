#pragma once

namespace omvira {

class HeightHistogram;
class SurfaceLevel;

/// Keeps a level's height on its peak of the depth samples, and reconciles that with its AR plane. Lengths in metres.
namespace HeightFusion {

inline constexpr float FusionCells = 30.0f;    ///< samples that a peak needs
inline constexpr float SearchRadius = 0.15f;   ///< around a level that has yet to find its peak
inline constexpr float OwnPeakRadius = 0.05f;  ///< around one that has
inline constexpr float AgreeBelow = 0.06f;     ///< a peak this far below a plane still agrees with it
inline constexpr float AgreeAbove = 0.08f;
inline constexpr float FloorClampDown = 0.02f;  ///< how far an agreeing peak may pull a level off its plane
inline constexpr float FloorClampUp = 0.03f;
inline constexpr float FloorClampUpSharp = 0.08f;
inline constexpr float RaisedClamp = 0.05f;
inline constexpr int OverruleFrames = 40;       ///< of disagreement before depth may lift the floor off its plane
inline constexpr float OverruleCells = 300.0f;  ///< samples that it then needs within `OverruleRadius`
inline constexpr float OverruleRadius = 0.025f;

void Fuse(SurfaceLevel& level, const HeightHistogram& heights);

}  // namespace HeightFusion

}  // namespace omvira
