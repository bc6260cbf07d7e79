#pragma once

#include <array>
#include <string>

namespace omvira {

class ScanFrame;

/// How far the depth points near the floor lie from its height, by their distance from the camera. For the log.
class DepthResiduals {
public:
    static constexpr float Window = 0.15f;     ///< metres around the floor in which a point counts
    static constexpr float FirstRange = 0.5f;  ///< metres from the camera at which the first bin begins
    static constexpr float RangeStep = 1.0f;
    static constexpr int Bins = 4;

    /// Without a reference, given as not-a-number, no point counts.
    void Add(const ScanFrame& frame, float referenceHeight);
    void Clear() { bins = {}; }

    [[nodiscard]] int Count(int bin) const { return bins[bin].count; }
    /// In metres; not-a-number with too few points.
    [[nodiscard]] float Mean(int bin) const;
    [[nodiscard]] float Spread(int bin) const;

    [[nodiscard]] std::string ToLine() const;

private:
    struct Sums {
        double errors = 0.0;
        double squares = 0.0;
        int count = 0;
    };

    [[nodiscard]] std::string Describe(int bin) const;

    std::array<Sums, Bins> bins{};
};

}  // namespace omvira
