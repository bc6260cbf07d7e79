/*
 * Refills a reusable observation of the room and moves its points, camera origin and rotation
 * together, so they stay in one space.
 */
#include "omvira/scan/ScanFrame.h"

namespace omvira {

void ScanFrame::Reset(const Vector3& cameraPosition, bool withNormals) {
    points.clear();
    origin = cameraPosition;
    rotation = Quaternion();
    hasNormals = withNormals;
    weight = 1.0f;
    time = 0.0;
    allowCarving = true;
}

void ScanFrame::Transform(const Matrix4x4& matrix) {
    origin = MultiplyPoint(matrix, origin);
    // Rebuilt from two turned directions, which leaves the matrix's translation out of the
    // rotation.
    rotation = LookRotation(MultiplyVector(matrix, Axis::Forward), MultiplyVector(matrix, Axis::Up)) * rotation;
    for (Point& point : points) point.position = MultiplyPoint(matrix, point.position);
}

}  // namespace omvira
