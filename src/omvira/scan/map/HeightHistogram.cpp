/*
 * Collects weighted heights in fixed bins and finds the surfaces among them. The first finite
 * sample fixes the span, Decay fades what is stored, and both searches choose a bin from sums over
 * its neighbours before Refine turns it into a height finer than a bin. Counts decide whether a
 * peak qualifies; mass and moment decide where it lies.
 */
#include "omvira/scan/map/HeightHistogram.h"

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira {

void HeightHistogram::Add(float y, float weight, float count) {
    if (!std::isfinite(y)) return;
    if (!hasOrigin) {
        // The first sample lands mid-span: y = 1.0 gives an origin of -1.56, and the bins then
        // reach up to 3.56 until Clear.
        origin = y - BinSize * (BinCount * 0.5f);
        hasOrigin = true;
    }
    const int bin = BinOf(y);
    if (weight <= 0.0f || bin < 0 || bin >= BinCount) return;
    mass[bin] += weight;
    moment[bin] += y * weight;
    cells[bin] += count;
}

void HeightHistogram::Decay(float factor) {
    if (!hasOrigin) return;
    for (int bin = 0; bin < BinCount; ++bin) {
        if (cells[bin] <= 0.0f) continue;
        mass[bin] *= factor;
        moment[bin] *= factor;
        cells[bin] *= factor;
        // The three are emptied together, because a bin without a count is skipped above and would
        // keep its leftover mass for good, still pulling on Refine.
        if (cells[bin] < Forget) mass[bin] = moment[bin] = cells[bin] = 0.0f;
    }
}

std::optional<float> HeightHistogram::TryStrongestMode(float minCount) const {
    if (!hasOrigin) return std::nullopt;
    int best = -1;
    float bestCount = minCount;
    for (int bin = 0; bin < BinCount; ++bin) {
        const float count = Window(cells, bin);
        // Equality passes, so a count of exactly minCount is enough and a later, higher bin wins a
        // tie.
        if (count < bestCount) continue;
        best = bin;
        bestCount = count;
    }
    if (best < 0) return std::nullopt;
    return Refine(CenterOf(best));
}

std::optional<HeightHistogram::Mode> HeightHistogram::TryNearestMode(float center, float radius, float minCount) const {
    if (!hasOrigin) return std::nullopt;
    int best = -1;
    float bestDistance = Infinity;
    const int last = std::min(BinOf(center + radius), BinCount - 1);
    for (int bin = std::max(BinOf(center - radius), 0); bin <= last; ++bin) {
        const float distance = std::abs(CenterOf(bin) - center);
        if (distance >= bestDistance || !IsPeak(bin, minCount)) continue;
        best = bin;
        bestDistance = distance;
    }
    if (best < 0) return std::nullopt;

    // The radius limits the bin, not the result: refining may carry the height slightly past it.
    const float height = Refine(CenterOf(best));
    const float outer = Sum(mass, height, SharpOuter);
    // Whole bins are summed, about 4 for the inner radius against 11 for the outer. An even spread
    // of mass thus gives a share near 0.36, well short of SharpShare.
    return Mode{height, outer > 0.0f && Sum(mass, height, SharpInner) >= SharpShare * outer};
}

float HeightHistogram::SumOfBins(const Bins& values, int first, int last) {
    float sum = 0.0f;
    // Clamping both ends lets a window hang over the edge of the span; the bins outside count as
    // empty.
    for (int bin = std::max(first, 0); bin <= std::min(last, BinCount - 1); ++bin) sum += values[bin];
    return sum;
}

float HeightHistogram::Window(const Bins& values, int center) {
    return SumOfBins(values, center - PeakHalfWidth, center + PeakHalfWidth);
}

float HeightHistogram::Sum(const Bins& values, float y, float radius) const {
    return hasOrigin ? SumOfBins(values, BinOf(y - radius), BinOf(y + radius)) : 0.0f;
}

bool HeightHistogram::IsPeak(int bin, float minCount) const {
    if (Window(cells, bin) < minCount) return false;
    const float here = Window(mass, bin);
    // Equal neighbours pass, so a flat top still yields a peak.
    return here >= Window(mass, bin - 1) && here >= Window(mass, bin + 1);
}

/// A mean shift over the bins' own mean heights, which places a peak far more finely than a bin is wide.
float HeightHistogram::Refine(float height) const {
    for (int step = 0; step < RefineSteps; ++step) {
        float weights = 0.0f;
        float weightedHeights = 0.0f;
        const int center = BinOf(height);
        const int last = std::min(center + RefineHalfWidth, BinCount - 1);
        for (int bin = std::max(center - RefineHalfWidth, 0); bin <= last; ++bin) {
            if (mass[bin] <= 0.0f) continue;
            const float mean = moment[bin] / mass[bin];
            const float weight = mass[bin] * std::exp(-0.5f * Square((mean - height) / Bandwidth));
            weights += weight;
            weightedHeights += weight * mean;
        }
        // With no mass in reach the height stays as it was, which also avoids dividing by zero.
        if (weights <= 0.0f) break;
        height = weightedHeights / weights;
    }
    return height;
}

int HeightHistogram::BinOf(float y) const {
    return FloorToInt((y - origin) / BinSize);
}

float HeightHistogram::CenterOf(int bin) const {
    return origin + (static_cast<float>(bin) + 0.5f) * BinSize;
}

}  // namespace omvira
