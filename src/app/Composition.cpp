/*
 * Builds the objects of a session in the current scene and gives the manager one SessionWiring
 * that points into them. Compose makes the manager first, because the HUD, the webcam background
 * and the image target helpers take its address. The two rig functions then fill in the wiring
 * piece by piece; AddDesktopImageTargets uses the desktop pointers that AddDesktopRig has stored
 * there, so it has to run later. The scene file supplies settings along the way, and its own
 * objects are created last, before the check for a sun.
 */
#include "app/Composition.h"

#include "app/Machine.h"
#include "app/files/SceneFile.h"
#include "ar/Rig.h"
#include "ar/simulated/PhoneCarrier.h"
#include "ar/simulated/SimulatedPhone.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIDocument.h"
#include "omvira/camera/DesktopImageTargetSimulator.h"
#include "omvira/camera/ImageTargetSpawner.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/desktop/DesktopPlacementSurface.h"
#include "omvira/desktop/VirtualGround.h"
#include "omvira/hud/OmviraHUD.h"
#include "omvira/hud/ScreenshotService.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/placement/ARPlacementSurface.h"
#include "omvira/scanner/RoomScanner.h"

namespace app {
namespace {

using namespace omvira;

constexpr Vector3 SunAngles{50.0f, -30.0f, 0.0f};  ///< pitch, yaw and roll in degrees
constexpr float SunIntensity = 0.8f;

void AddArRig(SceneFile& file, ar::Provider* provider, OmviraManager& manager, SessionWiring& wiring) {
    const ar::Rig rig = ar::Rig::Create(provider);
    rig.originObject.AddComponent<ImageTargetSpawner>().Initialize(&manager);
    file.ReadSettings("scanner", rig.planes.Object().AddComponent<RoomScanner>());
    // The cast also gives null for a null provider, so a carrier is added for a simulated phone
    // alone.
    if (auto* phone = dynamic_cast<ar::SimulatedPhone*>(provider)) {
        rig.sessionObject.AddComponent<ar::PhoneCarrier>(*phone);
    }

    wiring.arSessionObject = &rig.sessionObject;
    wiring.arOriginObject = &rig.originObject;
    wiring.arCamera = &rig.camera;
    wiring.arSurface = &rig.originObject.AddComponent<ARPlacementSurface>();
    wiring.planeManager = &rig.planes;
}

void AddDesktopRig(SceneFile& file, SessionWiring& wiring) {
    SceneObject& rig = SceneObject::Create("Desktop Rig");

    SceneObject& cameraObject = SceneObject::Create("Desktop Camera", &rig);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = file.background;
    file.ReadSettings("camera", cameraObject.AddComponent<DesktopCameraController>());

    // The placement surface is initialized with both the camera and the ground, so it is made
    // after them.
    auto& ground = SceneObject::Create("Virtual Ground", &rig).AddComponent<VirtualGround>();
    ground.Initialize(file.theme);
    auto& surface = rig.AddComponent<DesktopPlacementSurface>();
    surface.Initialize(camera, ground);

    wiring.desktopRigObject = &rig;
    wiring.desktopCamera = &camera;
    wiring.desktopSurface = &surface;
    wiring.desktopGround = &ground;
}

void AddDesktopImageTargets(OmviraManager& manager, SessionWiring& wiring) {
    wiring.cameraFeed = &wiring.desktopRigObject->AddComponent<WebcamBackground>();
    wiring.cameraFeed->Initialize(wiring.desktopCamera, &manager);
    wiring.desktopRigObject->AddComponent<DesktopImageTargetSimulator>().Initialize(&manager);
}

void AddHud(SceneFile& file, OmviraManager& manager, InteractionController& interaction) {
    SceneObject& object = SceneObject::Create("HUD");
    file.ReadHud(object.AddComponent<UIDocument>());
    object.AddComponent<ScreenshotService>();
    object.AddComponent<OmviraHUD>().Initialize(&manager, &interaction);
}

// One directional light is enough to keep the default sun out, however dim it is; lights of other
// types do not count. This has to follow CreateObjects: before it the author's lights are not in
// the scene, and a second sun would be added beside theirs.
void AddSunIfMissing() {
    for (const Light* light : Scene::Current().FindAll<Light>()) {
        if (light->type == LightType::Directional) return;
    }
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetLocalRotation(Euler(SunAngles));
    sun.AddComponent<Light>().intensity = SunIntensity;
}

}  // namespace

void Compose(SceneFile& file, Machine& machine) {
    SceneObject& session = SceneObject::Create("Omvira");
    auto& manager = session.AddComponent<OmviraManager>();
    auto& interaction = session.AddComponent<InteractionController>();
    file.ReadSettings("interaction", interaction);
    // Before the rigs, so that it hears the notices of their first frame.
    AddHud(file, manager, interaction);

    SessionWiring wiring{.config = file.config, .theme = file.theme};
    wiring.configErrorsTold = true;
    wiring.placedObjectsRoot = &SceneObject::Create("Placed Objects");
    // The machine goes on owning the provider; the rig gets a bare pointer.
    AddArRig(file, machine.arProvider.get(), manager, wiring);
    AddDesktopRig(file, wiring);
    AddDesktopImageTargets(manager, wiring);
    // The wiring is moved from here, so every field has to be set before this call and nothing may
    // read it afterwards.
    manager.Initialize(std::move(wiring));

    Scene::Current().Environment() = file.environment;
    file.CreateObjects();
    AddSunIfMissing();
}

}  // namespace app
