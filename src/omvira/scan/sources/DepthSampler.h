#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "omvira/scan/sources/DepthImageMapping.h"
#include "omvira/scan/sources/SampleGrid.h"

namespace omvira {

class DepthSnapshot;
class ScanFrame;

/// Turns a depth snapshot into a scan frame: world points on a grid, thinned where they crowd, each with a flag
/// for whether its surface faces up.
class DepthSampler {
public:
    static constexpr std::uint8_t MinConfidence = 128;
    static constexpr float MinPointSpacing = 0.02f;     ///< metres
    static constexpr int NormalStride = 2;              ///< grid steps to the neighbours that give a tangent
    static constexpr float MaxTangentPerMeter = 0.35f;  ///< of distance from the camera
    static constexpr float HorizontalCosine = 0.85f;
    static constexpr float MaxDepthStep = 0.05f;  ///< metres to a neighbour on the same surface, at least
    static constexpr float MaxDepthStepPerMeter = 0.08f;

    /// Resets the frame and fills it.
    void Sample(const DepthSnapshot& snapshot, const DepthImageMapping& mapping, const SampleGrid& grid,
                ScanFrame& frame);

    /// The last sampling's grid points that had a confident depth, and those of them that were kept.
    [[nodiscard]] int SampledPoints() const { return sampledPoints; }
    [[nodiscard]] int KeptPoints() const { return keptPoints; }

private:
    /// All that decides where a grid point looks and which pixel it reads. It rarely changes within a scan.
    struct Layout {
        SampleGrid grid;
        Matrix4x4 projection;
        Matrix4x4 display;
        DepthImageMapping mapping;
        Vector2Int imageSize;

        bool operator==(const Layout&) const = default;
    };

    /// A grid point that lies inside the image.
    struct Probe {
        Vector3 direction;  ///< of unit length, in the camera's own space
        Vector2Int pixel;
        int pos = 0;  ///< its place in `samples`
    };

    struct GridSample {
        Vector3 point;
        float depth = NotANumber;  ///< which stands for no sample, and agrees with no neighbour's
        std::uint8_t confidence = 0;
    };

    void UpdateViewDirections(const Layout& next);
    void ReadSamples(const DepthSnapshot& snapshot);
    void AddThinned(ScanFrame& frame);
    [[nodiscard]] bool FacesUp(int pos, const Vector3& origin) const;
    [[nodiscard]] std::optional<Vector3> TryTangent(int pos, int step, float maxLength) const;

    [[nodiscard]] int RowLength() const { return layout.grid.columns + 2 * NormalStride; }
    [[nodiscard]] int PosOf(int column, int row) const {
        return column + NormalStride + (row + NormalStride) * RowLength();
    }

    Layout layout;
    std::vector<Probe> probes;
    std::vector<GridSample> samples;  ///< inside an empty border, so that every neighbour can be read
    std::vector<Vector3> lastInColumn;
    int sampledPoints = 0;
    int keptPoints = 0;
};

}  // namespace omvira
