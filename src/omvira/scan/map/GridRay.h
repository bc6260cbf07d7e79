#pragma once

#include <optional>

#include "omvira/scan/map/MapCells.h"

namespace omvira {

/// Walks the map cells that a segment crosses, from the cell of its origin to the cell of its end.
class GridRay {
public:
    static constexpr float Size = MapCells::CellSize;

    struct Step {
        Vector2Int cell;
        float enter = 0.0f;  ///< fractions of the segment, in 0…1
        float exit = 0.0f;
    };

    /// Both points are a finite map-space (x, z).
    static GridRay Start(const Vector2& origin, const Vector2& end) {
        return {AxisWalk(origin.x, end.x - origin.x), AxisWalk(origin.y, end.y - origin.y)};
    }

    [[nodiscard]] Vector2Int Cell() const { return {x.cell, z.cell}; }

    /// None once the end was reached.
    std::optional<Step> Next() {
        if (started) {
            if (reached >= 1.0f) return std::nullopt;
            if (x.next < z.next) {
                x.Advance();
            } else {
                z.Advance();
            }
        }
        started = true;
        const float enter = reached;
        reached = std::min(std::min(x.next, z.next), 1.0f);
        return Step{Cell(), enter, reached};
    }

private:
    struct AxisWalk {
        static constexpr float MinExtent = 1e-9f;

        AxisWalk(float from, float extent) : cell(FloorToInt(from / Size)), step(extent > 0.0f ? 1 : -1) {
            if (!(std::abs(extent) > MinExtent)) return;
            delta = Size / std::abs(extent);
            next = (static_cast<float>(extent > 0.0f ? cell + 1 : cell) * Size - from) / extent;
        }

        void Advance() {
            cell += step;
            next += delta;
        }

        int cell;
        int step;
        float next = Infinity;   ///< the fraction at which the next cell border is crossed
        float delta = Infinity;  ///< the fraction from one border to the next
    };

    GridRay(const AxisWalk& alongX, const AxisWalk& alongZ) : x(alongX), z(alongZ) {}

    AxisWalk x;
    AxisWalk z;
    float reached = 0.0f;
    bool started = false;
};

}  // namespace omvira
