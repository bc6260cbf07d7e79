/*
 * Simulates found images by a timed visibility check instead of a detector. Start builds the row
 * if the configuration asks for it, then tries to set up webcam recognition, and only then decides
 * whether the row shows. Update compares each image's sight with the previous check and reports
 * new sightings through ImageTargetEvents. Once there is webcam recognition, the feed's state
 * changes switch the row through UpdateRow; a hidden row makes its images count as unseen.
 */
#include "omvira/camera/DesktopImageTargetSimulator.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/camera/recognition/WebcamImageTracking.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"

namespace omvira {
namespace {

constexpr float BoundsHeight = 0.02f;  ///< metres

MaterialPtr CreateImageMaterial(const ImageTargetItem& item, const OmviraTheme* theme) {
    if (!theme || !theme->imageTargetMaterial) return nullptr;
    MaterialPtr material = theme->imageTargetMaterial->Copy(item.ResolvedName());
    material->SetMainTexture(item.texture);
    return material;
}

}  // namespace

// Has to come before Start, which does nothing without a manager.
void DesktopImageTargetSimulator::Initialize(OmviraManager* omviraManager) {
    manager = omviraManager;
}

bool DesktopImageTargetSimulator::IsRecognisingWebcamImages() const {
    return liveTracking && liveTracking->IsActive();
}

bool DesktopImageTargetSimulator::ShowsFloorImages() const {
    return floorTargets && floorTargets->ActiveInHierarchy();
}

bool DesktopImageTargetSimulator::IsSeen(std::string_view imageName) const {
    if (!manager) return false;
    for (const SimulatedImage& image : simulated) {
        // Of two images with one name the first decides.
        if (image.item->ResolvedName() == imageName) return image.isSeen;
    }
    return false;
}

void DesktopImageTargetSimulator::Start() {
    if (!manager) return;
    if (manager->Config().desktopSimulateImageTargets) LayOutRow();
    StartWebcamRecognition();
    UpdateRow();
}

void DesktopImageTargetSimulator::Update() {
    const Camera* camera = manager ? manager->ActiveCamera() : nullptr;
    if (simulated.empty() || !camera || Time::Now() < nextSeenCheck) return;

    nextSeenCheck = Time::Now() + SeenCheckSeconds;
    for (SimulatedImage& image : simulated) {
        const bool isSeen = IsInSight(image, *camera);
        // Raised on the change from unseen to seen alone, so an image that leaves the view and
        // returns is reported again.
        if (isSeen && !image.isSeen) ImageTargetEvents::RaiseFound(image.item, image.content);
        image.isSeen = isSeen;
    }
}

void DesktopImageTargetSimulator::LayOutRow() {
    floorTargets = &SceneObject::Create("Simulated Images", &Object());
    const std::vector<const ImageTargetItem*> items = PicturedImageTargets(manager->Config());

    float total = 0.0f;
    for (const ImageTargetItem* item : items) total += item->widthMeters + Spacing;

    // x runs along the left edges: two images 0.2 wide start at -0.35 and 0, with their centres at
    // -0.25 and 0.1.
    float x = -total * 0.5f;
    for (const ImageTargetItem* item : items) {
        CreateImage(*item, {x + item->widthMeters * 0.5f, HeightAboveGround, RowDistance});
        x += item->widthMeters + Spacing;
    }
}

void DesktopImageTargetSimulator::CreateImage(const ImageTargetItem& item, const Vector3& localPosition) {
    const Vector2 size = item.PhysicalSize();
    SceneObject& anchor = SceneObject::Create("Simulated Image - " + item.ResolvedName(), floorTargets);
    anchor.SetLocalPosition(localPosition);

    SceneObject& quad = CreateQuad("Image", &anchor, CreateImageMaterial(item, manager->Theme())).Object();
    // Lays the upright quad flat. Turn and scale sit on this child, so the anchor that is passed
    // on for the content stays free of them.
    quad.SetLocalRotation(Euler(90.0f, 0.0f, 0.0f));
    quad.SetLocalScale({size, 1.0f});

    OmviraObject& content =
        OmviraObjectFactory::SpawnImageContent(item, anchor, size, manager->Theme(), manager->Config().scaleLimits);
    // The bounds are taken once in world space and do not follow a row that is moved later.
    // BoundsHeight gives the flat image some thickness.
    simulated.push_back({&item, &content, Bounds::FromCenterAndSize(anchor.Position(), AtHeight(size, BoundsHeight))});
}

void DesktopImageTargetSimulator::StartWebcamRecognition() {
    WebcamBackground* feed = manager->CameraFeed();
    Camera* camera = manager->ActiveCamera();
    if (!feed || !feed->IsEnabledInConfig() || !camera) return;

    liveTracking = WebcamImageTracking::TryCreate(Object(), *manager, *feed, *camera);
    // Recognition can start or stop with the feed, so each state change decides anew whether the
    // row shows.
    if (liveTracking) feedStateChanged = feed->StateChanged.Subscribe([this] { UpdateRow(); });
}

void DesktopImageTargetSimulator::UpdateRow() {
    if (floorTargets) floorTargets->SetActive(!IsRecognisingWebcamImages());
}

bool DesktopImageTargetSimulator::IsInSight(const SimulatedImage& image, const Camera& camera) const {
    return ShowsFloorImages() && image.content &&
           Distance(camera.Object().Position(), image.bounds.Center()) <= SeenDistance && camera.Sees(image.bounds);
}

}  // namespace omvira
