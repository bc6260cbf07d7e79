/*
 * Puts a level's height on a nearby peak of its depth samples, with the level's AR plane holding
 * it back. Fuse picks the search radius and takes the plane's height while there is neither a peak
 * nor an earlier depth height; Reconcile weighs a peak against the plane. Without a peak, a level
 * that already has a depth height stays where it is.
 */
#include "omvira/scan/map/HeightFusion.h"

#include "omvira/scan/map/HeightHistogram.h"
#include "omvira/scan/map/SurfaceLevel.h"

namespace omvira::HeightFusion {

namespace {

float Reconcile(SurfaceLevel& level, float plane, const HeightHistogram::Mode& mode, const HeightHistogram& heights) {
    const float offset = mode.height - plane;
    if (offset >= -AgreeBelow && offset <= AgreeAbove) {
        level.SetPlaneDisagreement(0);
        if (!level.IsFloor()) return plane + Clamp(offset, -RaisedClamp, RaisedClamp);
        // A peak 0.07 above the plane lifts the floor by the full 0.07 if sharp, otherwise by
        // 0.03.
        return plane + Clamp(offset, -FloorClampDown, mode.isSharp ? FloorClampUpSharp : FloorClampUp);
    }
    if (!level.IsFloor()) return mode.height;

    // Depth below a floor plane is a reflection however long it lasts; only depth above it can overrule it.
    level.SetPlaneDisagreement(level.PlaneDisagreement() + 1);
    const bool overrules = offset > AgreeAbove && mode.isSharp && level.PlaneDisagreement() >= OverruleFrames &&
                           heights.CountAround(mode.height, OverruleRadius) >= OverruleCells;
    return overrules ? mode.height : plane;
}

}  // namespace

void Fuse(SurfaceLevel& level, const HeightHistogram& heights) {
    const std::optional<float> plane = level.PlaneHeight();
    // A floor resting on its plane must still see a peak 0.10 above it, beyond OwnPeakRadius, or
    // depth could never overrule the plane.
    const bool searchesWidely = !level.HasDepthHeight() || (level.IsFloor() && plane);
    const auto mode =
        heights.TryNearestMode(level.Height(), searchesWidely ? SearchRadius : OwnPeakRadius, FusionCells);
    if (mode) {
        level.ConfirmHeight();
        level.SetHeight(plane ? Reconcile(level, *plane, *mode, heights) : mode->height);
    } else if (plane && !level.HasDepthHeight()) {
        level.SetHeight(*plane);
    }
}

}  // namespace omvira::HeightFusion
