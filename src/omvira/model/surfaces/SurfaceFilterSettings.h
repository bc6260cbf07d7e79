#pragma once

namespace omvira {

/// Which cells of a level are shown. Areas are in m².
struct SurfaceFilterSettings {
    /// Floor seen through or reflected in a wall is rarely confirmed over this much area.
    static constexpr float MinAreaBehindWalls = 1.0f;

    static const SurfaceFilterSettings Legacy;
    static const SurfaceFilterSettings Scan;
    static const SurfaceFilterSettings Floor;
    static const SurfaceFilterSettings Raised;

    float minRegionArea = 0.06f;
    float maxHoleArea = 0.25f;
    bool hysteresis = false;                   ///< a cell that was kept stays so on a lower score
    bool tidy = false;                         ///< smooth the shown cells, and join regions that touch at a corner
    bool keepLargest = false;                  ///< the largest region is shown whatever its size
    float minAreaAtObstacles = minRegionArea;  ///< is enough for a region that touches a blocked cell

    /// The confirmed area that a region needs when it touches a wall.
    [[nodiscard]] float MinConfirmedAtWalls() const { return keepLargest ? MinAreaBehindWalls : 0.0f; }
};

inline constexpr SurfaceFilterSettings SurfaceFilterSettings::Legacy{};
inline constexpr SurfaceFilterSettings SurfaceFilterSettings::Scan{.hysteresis = true};
inline constexpr SurfaceFilterSettings SurfaceFilterSettings::Raised{.hysteresis = true, .tidy = true};
inline constexpr SurfaceFilterSettings SurfaceFilterSettings::Floor{.minRegionArea = 0.25f,
                                                                    .maxHoleArea = 0.5f,
                                                                    .hysteresis = true,
                                                                    .tidy = true,
                                                                    .keepLargest = true,
                                                                    .minAreaAtObstacles = 0.1f};

}  // namespace omvira
