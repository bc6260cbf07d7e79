/*
 * Sorts a frame's depth points into bins by range and sums their height errors against a
 * reference, from which mean and spread are worked out on request. The sums keep running over
 * frames until they are cleared.
 */
#include "omvira/scanner/DepthResiduals.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "omvira/scan/ScanFrame.h"

namespace omvira {
namespace {

std::string Centimeters(float meters) {
    return std::isnan(meters) ? "-" : FormatFixed(meters * 100.0f, 1);
}

}  // namespace

void DepthResiduals::Add(const ScanFrame& frame, float referenceHeight) {
    for (int i = 0; i < frame.Count(); ++i) {
        if (frame.HasNormals() && !frame.IsUpFacing(i)) continue;

        const float error = frame.PointAt(i).y - referenceHeight;
        const float step = (Distance(frame.Origin(), frame.PointAt(i)) - FirstRange) / RangeStep;
        // A not-a-number error fails the first comparison. A point 2.7 m away has step 2.2 and
        // lands in bin 2; nearer than 0.5 m or from 4.5 m on it is dropped, which keeps the index
        // in range.
        if (std::abs(error) <= Window && step >= 0.0f && step < Bins) {
            Sums& sums = bins[FloorToInt(step)];
            sums.errors += error;
            sums.squares += Square(error);
            ++sums.count;
        }
    }
}

float DepthResiduals::Mean(int bin) const {
    return Count(bin) == 0 ? NotANumber : static_cast<float>(bins[bin].errors / Count(bin));
}

float DepthResiduals::Spread(int bin) const {
    if (Count(bin) < 2) return NotANumber;

    const double mean = bins[bin].errors / Count(bin);
    // Rounding can push the difference slightly below zero when the errors are nearly equal, and
    // the root would then be not-a-number.
    return static_cast<float>(std::sqrt(std::max(0.0, bins[bin].squares / Count(bin) - mean * mean)));
}

std::string DepthResiduals::ToLine() const {
    std::vector<std::string> pieces;
    for (int bin = 0; bin < Bins; ++bin) {
        const float from = FirstRange + RangeStep * static_cast<float>(bin);
        pieces.push_back(FormatFixed(from, 1) + "-" + FormatFixed(from + RangeStep, 1) + "m " + Describe(bin));
    }
    return Joined(pieces, " | ");
}

std::string DepthResiduals::Describe(int bin) const {
    if (Count(bin) == 0) return "-";

    const std::string mean = Centimeters(Mean(bin));
    return fmt::format("{}{}±{}cm ({})", mean.starts_with('-') ? "" : "+", mean, Centimeters(Spread(bin)), Count(bin));
}

}  // namespace omvira
