/*
 * Builds a scene with the manager, the interaction controller, a desktop rig and an AR rig, then
 * drives it with input events and fixed frames. `Wake` creates and connects the objects before it
 * wakes the scene, and `Start` adds the first frames. The input helpers queue events and run
 * frames so that the scene handles them before the helper returns. `TearDown` destroys the scene
 * and then checks the log for exceptions.
 */
#include "support/WiredSession.h"

#include "ar/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Prefab.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/desktop/DesktopPlacementSurface.h"
#include "omvira/desktop/VirtualGround.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/placement/ARPlacementSurface.h"

namespace omvira {

PrefabPtr BoxPrefab(const Vector3& size) {
    // `size` is captured by value because the builder is kept in the prefab and runs after this
    // function has returned.
    const auto build = [size](SceneObject& root) {
        SceneObject& body = SceneObject::Create("Body", &root);
        // The cube is raised by half its height: at 0.2 high its centre lies at 0.1 and its
        // underside at 0. The scale is on the child, so the root keeps its own.
        body.SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
        body.SetLocalScale(size);
        body.AddComponent<MeshRenderer>(PrimitiveMesh(Primitive::Cube), nullptr);
    };
    return std::make_shared<Prefab>(Prefab{"Box", build});
}

// Filled in here rather than in `Wake`, so a test can change the placeables before it starts.
WiredSession::WiredSession() {
    config->placeables = {PlaceableItem{.displayName = "Crate", .prefab = BoxPrefab()},
                          PlaceableItem{.displayName = "Clock", .prefab = BoxPrefab(), .placeOn = PlaceOn::Wall}};
}

void WiredSession::Wake() {
    // Replaces any earlier scene, so `manager` and `interaction` must be set again below.
    scene.emplace(Ports{.device = &device});
    SceneObject& session = SceneObject::Create("Omvira");
    manager = &session.AddComponent<OmviraManager>();
    interaction = &session.AddComponent<InteractionController>();
    subscriptions += interaction->Notification.Subscribe([this](const std::string& text) { notices.push_back(text); });

    SceneObject& desktop = SceneObject::Create("Desktop Rig");
    auto& camera = SceneObject::Create("Desktop Camera", &desktop).AddComponent<Camera>();
    camera.Object().AddComponent<DesktopCameraController>();
    auto& ground = SceneObject::Create("Virtual Ground", &desktop).AddComponent<VirtualGround>();
    ground.Initialize(theme);
    auto& surface = desktop.AddComponent<DesktopPlacementSurface>();
    surface.Initialize(camera, ground);

    // Without a provider the AR rig is still created, and the manager is wired the same way.
    const ar::Rig rig = ar::Rig::Create(hasProvider ? &provider : nullptr);
    manager->Initialize({.config = config,
                         .theme = theme,
                         .placedObjectsRoot = &SceneObject::Create("Placed Objects"),
                         .arSessionObject = &rig.sessionObject,
                         .arOriginObject = &rig.originObject,
                         .arCamera = &rig.camera,
                         .arSurface = &rig.originObject.AddComponent<ARPlacementSurface>(),
                         .planeManager = &rig.planes,
                         .desktopRigObject = &desktop,
                         .desktopCamera = &camera,
                         .desktopSurface = &surface});
    // Comes last, so that the manager has its config and both rigs by the time the scene wakes.
    scene->Wake();
}

void WiredSession::Start() {
    Wake();
    RunFrames(3);
}

void WiredSession::StartOnPhone() {
    // Set before the scene exists, so that its first frames already see a mobile device.
    device.isMobile = true;
    Start();
}

void WiredSession::TearDown() {
    // Destroyed before the count, so exceptions logged during destruction fail the test too.
    // `manager` and `interaction` must not be used after this.
    scene.reset();
    EXPECT_EQ(log.Count(Log::ExceptionPrefix), 0);
}

void WiredSession::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene->RunFrame(FrameSeconds);
}

void WiredSession::Send(const InputEvent& event) {
    scene->Input().Push(event);
    RunFrames();
}

void WiredSession::PressAt(const Vector2& point, MouseButton button) {
    // Only queued: the move and the button change are handled in the same frame.
    scene->Input().Push(MouseMove{point});
    Send(MouseButtonChange{button, true});
}

void WiredSession::ReleaseAt(const Vector2& point, MouseButton button) {
    scene->Input().Push(MouseMove{point});
    Send(MouseButtonChange{button, false});
}

void WiredSession::Tap(const Vector2& point) {
    PressAt(point);
    ReleaseAt(point);
}

// Takes three frames: press at `from`, move with the button held, release at `to`.
void WiredSession::Drag(const Vector2& from, const Vector2& to, MouseButton button) {
    PressAt(from, button);
    Send(MouseMove{to});
    ReleaseAt(to, button);
}

// The default of one frame's length gives two frames in all: one with the key down, one for its
// release.
void WiredSession::HoldKey(Key key, float seconds) {
    scene->Input().Push(KeyChange{key, true});
    RunSeconds(seconds);
    Send(KeyChange{key, false});
}

Vector2 WiredSession::OnScreen(const Vector3& worldPoint) const {
    // `value` throws when the camera has no screen point for the position.
    return manager->ActiveCamera()->TryWorldToScreenPoint(worldPoint).value();
}

OmviraObject& WiredSession::PlaceAt(const Vector3& worldPoint) {
    const int countBefore = PlacedCount();
    Tap(OnScreen(worldPoint));
    // The old count is the new object's index: with two objects placed, it is looked up at 2. This
    // relies on the registry appending, and on the tap placing the object within its two frames.
    return *manager->Registry().Objects().at(countBefore);
}

int WiredSession::PlacedCount() const {
    return manager->Registry().Count();
}

}  // namespace omvira
