#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "omvira/scan/ScanFrame.h"
#include "omvira/scan/map/ObstacleVolume.h"

namespace omvira {

/// A room whose truth is known: boxes on an endless floor. It gives scan frames directly, without a depth image.
struct BoxRoom {
    static constexpr int Columns = 56;
    static constexpr int Rows = 96;

    float floorHeight = 0.0f;
    float noise = 0.01f;  ///< the largest error of a distance, as a share of it
    std::vector<ObstacleVolume> boxes;
    Random random{1};

    void AddBox(const Vector2& center, const Vector3& size) {
        boxes.push_back({.pose = {AtHeight(center, floorHeight), {}}, .size = size});
    }

    /// What a phone held upright sees from there.
    ScanFrame See(const Vector3& position, float yaw, float pitch) {
        ScanFrame frame;
        frame.Reset(position, true);
        frame.SetRotation(Euler(pitch, yaw, 0.0f));
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const Vector2 onScreen = (Vector2(column, row) + 0.5f) / Vector2(Columns, Rows) - 0.5f;
                AddPoint(frame, Ray(position, frame.Rotation() * Vector3(onScreen.x * 0.8f, onScreen.y * 1.3f, 1.0f)));
            }
        }
        return frame;
    }

    struct Hit {
        float distance = Infinity;
        bool facesUp = true;
    };

    /// Without noise.
    [[nodiscard]] Hit Raycast(const Ray& ray) const {
        Hit hit;
        if (ray.direction.y < 0.0f) hit.distance = (floorHeight - ray.origin.y) / ray.direction.y;
        for (const ObstacleVolume& box : boxes) {
            const float entry = box.Raycast(ray).value_or(Infinity);
            if (entry < hit.distance) hit = {entry, ray.GetPoint(entry).y > box.Top() - 0.001f};
        }
        return hit;
    }

private:
    void AddPoint(ScanFrame& frame, const Ray& ray) {
        const Hit hit = Raycast(ray);
        frame.Add(ray.GetPoint(hit.distance * (1.0f + random.Range(-noise, noise))), hit.facesUp);
    }
};

}  // namespace omvira
