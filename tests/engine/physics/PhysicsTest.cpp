/*
 * Casts rays at colliders placed by hand and compares the distances, then checks that a camera's
 * rays and screen points invert each other. Each test creates a Scene first, because the objects
 * are created without naming one, and none of them wakes it or runs a frame.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/Near.h"

namespace engine {
namespace {

template <class Shape>
SceneObject& AddShape(const Vector3& position) {
    SceneObject& object = SceneObject::Create("Shape");
    object.SetPosition(position);
    object.AddComponent<Shape>();
    return object;
}

std::vector<float> Distances(const Ray& ray, float reach = 100.0f) {
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, reach, hits);
    std::vector<float> distances(hits.size());
    std::transform(hits.begin(), hits.end(), distances.begin(), [](const RaycastHit& hit) { return hit.distance; });
    return distances;
}

// Pointwise compares in order and in number, so a wrong order or an extra hit fails too.
auto Are(const std::vector<float>& distances) {
    return testing::Pointwise(testing::FloatNear(1e-4f), distances);
}

}  // namespace

TEST(Physics, HitsComeNearestFirstAndLeaveOutWhatIsHiddenDoomedOrOutOfReach) {
    const Scene scene;
    AddShape<SphereCollider>({0, 0, 9}).SetLocalScale(Vector3(4));
    SceneObject& box = AddShape<BoxCollider>({0, 0, 3});
    // Turned by 45 degrees, the unit box shows the ray an edge, half a diagonal or √0.5 in front
    // of its centre at 3. The sphere of radius 0.5, scaled by 4, is met at 9 - 2 = 7.
    box.SetRotation(YawRotation(45));
    AddShape<BoxCollider>({0, 0, 5}).SetActive(false);
    // The ray starts inside this box, which is not reported, and the next one lies behind it.
    AddShape<BoxCollider>({0, 0, 0});
    AddShape<BoxCollider>({0, 0, -3});

    const Ray ray({}, Axis::Forward);
    EXPECT_THAT(Distances(ray), Are({3 - std::sqrt(0.5f), 7}));
    // No frame runs after this, so a doomed object drops out of the hits at once.
    box.Destroy();
    EXPECT_THAT(Distances(ray), Are({7}));
    EXPECT_THAT(Distances(ray, 6.9f), Are({}));
}

TEST(Physics, ACapsuleIsHitOnItsShaftAndItsCaps) {
    const Scene scene;
    AddShape<CapsuleCollider>({});

    EXPECT_THAT(Distances({{0, 0.4f, -2}, Axis::Forward}), Are({1.5f}));
    // The cap's centre is at y = -0.5, so the ray passes 0.3 below it and meets the surface √(0.25
    // - 0.09) = 0.4 before the axis: 2 - 0.4 = 1.6.
    EXPECT_THAT(Distances({{0, -0.8f, -2}, Axis::Forward}), Are({1.6f}));
    EXPECT_THAT(Distances({{0.3f, 3, 0}, Axis::Down}), Are({2.1f}));
    // This ray passes through the capsule's bounding box but misses the rounded cap.
    EXPECT_THAT(Distances({{0.45f, 0.95f, -2}, Axis::Forward}), Are({}));
}

TEST(Camera, ScreenPointsAndRaysAgreeAndStartAtTheBottomLeft) {
    const Scene scene;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // With a yaw of 90 the camera looks along +x and its right is -z, which explains the signs
    // below.
    camera.Object().SetWorldPose({{1, 2, 3}, YawRotation(90)});

    const Ray ray = camera.ScreenPointToRay({1000, 600});
    EXPECT_GT(ray.direction.y, 0.0f);
    EXPECT_LT(ray.direction.z, 0.0f);
    EXPECT_THAT(camera.TryWorldToScreenPoint(ray.GetPoint(5)), testing::Optional(IsNear(Vector2(1000, 600), 0.01f)));
    EXPECT_FALSE(camera.TryWorldToScreenPoint(ray.GetPoint(-5)));
    EXPECT_TRUE(camera.Sees(Bounds::FromCenterAndSize(ray.GetPoint(5), Vector3(0.1f))));
    EXPECT_FALSE(camera.Sees(Bounds::FromCenterAndSize({1, 2, 8}, Vector3(1))));
}

}  // namespace engine
