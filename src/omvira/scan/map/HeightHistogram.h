#pragma once

#include <array>
#include <optional>

namespace omvira {

/// A fading histogram of heights whose peaks are horizontal surfaces. It is centred on its first sample, and drops
/// samples beyond its span. A sample has a weight, which places a peak, and a count, which qualifies it.
class HeightHistogram {
public:
    static constexpr float BinSize = 0.01f;  ///< metres
    static constexpr int BinCount = 512;
    static constexpr int PeakHalfWidth = 2;     ///< bins on either side of a peak that count towards it
    static constexpr float Bandwidth = 0.015f;  ///< metres: the Gaussian that refines a peak
    static constexpr int RefineHalfWidth = 5;   ///< bins
    static constexpr int RefineSteps = 3;
    static constexpr float SharpInner = 0.015f;  ///< metres
    static constexpr float SharpOuter = 0.05f;
    static constexpr float SharpShare = 0.6f;  ///< of the mass within the outer radius that lies within the inner
    static constexpr float Forget = 0.001f;    ///< the count below which a bin is emptied

    struct Mode {
        float height = 0.0f;
        bool isSharp = false;
    };

    [[nodiscard]] bool IsEmpty() const { return !hasOrigin; }
    void Clear() { *this = {}; }

    void Add(float y, float weight, float count);
    void Decay(float factor);

    [[nodiscard]] float CountAround(float y, float radius) const { return Sum(cells, y, radius); }

    /// The height of the peak with the largest count; the higher of two equal ones.
    [[nodiscard]] std::optional<float> TryStrongestMode(float minCount) const;

    /// The peak nearest to `center`; the lower of two equally near ones.
    [[nodiscard]] std::optional<Mode> TryNearestMode(float center, float radius, float minCount) const;

private:
    using Bins = std::array<float, BinCount>;

    static float SumOfBins(const Bins& values, int first, int last);
    static float Window(const Bins& values, int center);
    [[nodiscard]] float Sum(const Bins& values, float y, float radius) const;
    [[nodiscard]] bool IsPeak(int bin, float minCount) const;
    [[nodiscard]] float Refine(float height) const;
    [[nodiscard]] int BinOf(float y) const;
    [[nodiscard]] float CenterOf(int bin) const;

    Bins mass{};
    Bins moment{};  ///< weight times height
    Bins cells{};
    float origin = 0.0f;  ///< the bottom of bin 0
    bool hasOrigin = false;
};

}  // namespace omvira
