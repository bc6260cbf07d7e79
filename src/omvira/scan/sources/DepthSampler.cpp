/*
 * Turns a depth snapshot into a thinned set of world points, each marked as facing up or not.
 * `Sample` runs the steps in a fixed order: view directions for the grid, then a depth and point
 * per probe, then the thinning, which looks at neighbouring samples to judge the surface. All
 * depths must be read before the thinning starts, because a tangent also needs samples from later
 * rows.
 */
#include "omvira/scan/sources/DepthSampler.h"

#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/sources/DepthGeometry.h"
#include "omvira/scan/sources/DepthSnapshot.h"

namespace omvira {

namespace {

/// Stands for a kept point where there is none yet: it is close to nothing.
constexpr Vector3 Nowhere(Infinity);

// The difference to `Nowhere` is infinite and never below the limit, so a first point is always
// kept.
bool IsClose(const Vector3& a, const Vector3& b) {
    return LengthSquared(a - b) < Square(DepthSampler::MinPointSpacing);
}

}  // namespace

void DepthSampler::Sample(const DepthSnapshot& snapshot, const DepthImageMapping& mapping, const SampleGrid& grid,
                          ScanFrame& frame) {
    UpdateViewDirections({grid, snapshot.projection, snapshot.display, mapping, {snapshot.Width(), snapshot.Height()}});
    ReadSamples(snapshot);
    // The frame's origin must be set before `AddThinned`, which reads it back as the camera
    // position.
    frame.Reset(snapshot.pose.position, true);
    frame.SetRotation(snapshot.pose.rotation);
    AddThinned(frame);
    keptPoints = frame.Count();
}

void DepthSampler::UpdateViewDirections(const Layout& next) {
    // The directions are relative to the camera, so its movement alone does not require new ones;
    // only a change of grid, projection, display matrix, mapping or image size does.
    if (next == layout) return;
    layout = next;
    // The extra rows let `TryTangent` look `NormalStride` rows away without a bounds check.
    // Entries without a probe keep the default `GridSample`, as `ReadSamples` writes only to
    // probed ones.
    samples.assign(static_cast<std::size_t>(RowLength()) * (layout.grid.rows + 2 * NormalStride), GridSample{});
    probes.clear();

    const Matrix4x4 inverseProjection = Inverse(layout.projection);
    const Vector2Int size = layout.imageSize;
    for (int row = 0; row < layout.grid.rows; ++row) {
        for (int column = 0; column < layout.grid.columns; ++column) {
            const Vector2 viewport = layout.grid.ViewportOf(column, row);
            const auto pixel = layout.mapping.TryGetPixel(viewport, layout.display, size.x, size.y);
            if (!pixel) continue;
            const Vector3 view = DepthGeometry::ViewDirection(inverseProjection, viewport);
            // `ViewDirection` looks along −z, so z is flipped to match the forward axis of the
            // pose that later rotates the direction.
            probes.push_back({{view.x, view.y, -view.z}, *pixel, PosOf(column, row)});
        }
    }
}

void DepthSampler::ReadSamples(const DepthSnapshot& snapshot) {
    const Pose pose = snapshot.pose;
    const Vector3 forward = pose.Forward();
    sampledPoints = 0;
    for (const Probe& probe : probes) {
        GridSample& sample = samples[probe.pos];
        const float depth = snapshot.MetersAt(probe.pixel.x, probe.pixel.y, MinConfidence);
        if (depth <= 0.0f) {
            // Overwrites the depth from the previous snapshot, which would otherwise pass for a
            // current one. Not-a-number also fails the comparisons in `TryTangent`, so a neighbour
            // without depth counts as missing.
            sample.depth = NotANumber;
            continue;
        }
        const Vector3 direction = Normalized(pose.rotation * probe.direction);
        sample = {DepthGeometry::PointFromDepth(pose.position, forward, direction, depth), depth,
                  snapshot.ConfidenceAt(probe.pixel.x, probe.pixel.y)};
        ++sampledPoints;
    }
}

/// Skips a sample that is close to the last kept point of its row and to that of its column.
void DepthSampler::AddThinned(ScanFrame& frame) {
    const Vector3 origin = frame.Origin();
    lastInColumn.assign(layout.grid.columns, Nowhere);
    for (int row = 0; row < layout.grid.rows; ++row) {
        // Starts anew in each row, while `lastInColumn` carries over from row to row. The first
        // sample with a depth in every row is therefore kept.
        Vector3 lastInRow = Nowhere;
        for (int column = 0; column < layout.grid.columns; ++column) {
            const int pos = PosOf(column, row);
            const GridSample& sample = samples[pos];
            if (std::isnan(sample.depth)) continue;
            if (IsClose(sample.point, lastInRow) && IsClose(sample.point, lastInColumn[column])) continue;
            frame.Add(sample.point, FacesUp(pos, origin), sample.confidence);
            lastInRow = lastInColumn[column] = sample.point;
        }
    }
}

bool DepthSampler::FacesUp(int pos, const Vector3& origin) const {
    const Vector3 toCamera = origin - samples[pos].point;
    // Neighbouring samples lie further apart the further away the surface is, so the permitted
    // tangent length grows with the distance.
    const float maxLength = Length(toCamera) * MaxTangentPerMeter;
    const auto alongRow = TryTangent(pos, NormalStride, maxLength);
    const auto alongColumn = TryTangent(pos, NormalStride * RowLength(), maxLength);
    // Without a tangent in both directions there is no normal, and the point does not count as
    // facing up.
    return alongRow && alongColumn && DepthGeometry::IsUpFacing(*alongRow, *alongColumn, toCamera, HorizontalCosine);
}

/// From the neighbour behind to the one ahead. Where one of them lies across an edge, the sample takes its place.
std::optional<Vector3> DepthSampler::TryTangent(int pos, int step, float maxLength) const {
    const float depth = samples[pos].depth;
    // The tolerance grows with depth, but never falls below `MaxDepthStep`.
    const float maxStep = std::max(MaxDepthStep, MaxDepthStepPerMeter * depth);
    const bool hasAhead = std::abs(samples[pos + step].depth - depth) <= maxStep;
    const bool hasBehind = std::abs(samples[pos - step].depth - depth) <= maxStep;
    if (!hasAhead && !hasBehind) return std::nullopt;

    const Vector3 tangent = samples[hasAhead ? pos + step : pos].point - samples[hasBehind ? pos - step : pos].point;
    // With both neighbours the tangent spans two strides, otherwise one, hence the doubled limit.
    const float limit = hasAhead && hasBehind ? 2.0f * maxLength : maxLength;
    return Length(tangent) <= limit ? std::optional(tangent) : std::nullopt;
}

}  // namespace omvira
