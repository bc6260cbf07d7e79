#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ar/Forward.h"
#include "engine/core/Event.h"
#include "engine/math/Pose.h"
#include "engine/scene/Component.h"
#include "omvira/core/OmviraMode.h"

namespace ar {
enum class SessionState;
}

namespace omvira {

class ARPlacementSurface;
class ARPlaneSurfaces;
class CameraImageSwitch;
class ContactDepthView;
class DesktopPlacementSurface;
class IPlacementSurface;
class InteractionController;
class OmviraHUD;
class PlacedObjectRegistry;
class RoomScanner;
class VirtualGround;
class WebcamBackground;
struct OmviraConfig;
struct OmviraTheme;

/// What the composition root hands to the manager. Anything may be missing.
struct SessionWiring {
    std::shared_ptr<const OmviraConfig> config;
    std::shared_ptr<const OmviraTheme> theme;
    Ref<SceneObject> placedObjectsRoot;

    Ref<SceneObject> arSessionObject;
    Ref<SceneObject> arOriginObject;
    Ref<Camera> arCamera;
    Ref<ARPlacementSurface> arSurface;
    Ref<ar::PlaneManager> planeManager;

    Ref<SceneObject> desktopRigObject;
    Ref<Camera> desktopCamera;
    Ref<DesktopPlacementSurface> desktopSurface;
    Ref<VirtualGround> desktopGround;  ///< looked for under the rig when left out
    Ref<WebcamBackground> cameraFeed;  ///< likewise

    /// The reader of the configuration's file has told its errors where they stand, so the manager logs only the
    /// warnings of its checks.
    bool configErrorsTold = false;
};

/// Where new content goes.
struct PlacementParent {
    SceneObject* parent = nullptr;

    /// The anchor or holder that was made for the content, which must destroy it along with itself.
    /// None when `parent` is the shared root.
    SceneObject* anchorHolder = nullptr;
};

/// The one session component of a scene. It builds the shared services, decides once between AR and Desktop mode,
/// switches on that mode's rig and keeps the status line.
class OmviraManager final : public Component {
public:
    static constexpr float StatusRefreshSeconds = 0.25f;
    static constexpr float KeepAwakeSeconds = 180.0f;    ///< after the last gesture, in AR mode
    static constexpr float TrackingLossToVerify = 2.0f;  ///< seconds, after which a scanned model is checked

    OmviraManager();
    ~OmviraManager() override;

    /// Before the manager wakes.
    void Initialize(SessionWiring sessionWiring) { wiring = std::move(sessionWiring); }

    [[nodiscard]] OmviraMode Mode() const { return mode; }
    /// Desktop mode was chosen on a phone because it has no AR.
    [[nodiscard]] bool IsFallback() const { return isFallback; }
    [[nodiscard]] const std::string& Status() const { return status; }

    /// These three stand from the moment the manager wakes.
    [[nodiscard]] const OmviraConfig& Config() const { return *wiring.config; }
    [[nodiscard]] PlacedObjectRegistry& Registry() const { return *registry; }
    [[nodiscard]] CameraImageSwitch& CameraImage() const { return *cameraImage; }

    [[nodiscard]] const OmviraTheme* Theme() const { return wiring.theme.get(); }
    [[nodiscard]] OmviraHUD* Hud();
    [[nodiscard]] InteractionController* Interaction();
    void RegisterHud(OmviraHUD& value);

    /// Those of the running mode; none until it is decided.
    [[nodiscard]] Camera* ActiveCamera() const;
    [[nodiscard]] IPlacementSurface* ActiveSurface() const;

    [[nodiscard]] SceneObject* PlacedObjectsRoot() const { return wiring.placedObjectsRoot; }
    [[nodiscard]] SceneObject* OriginObject() const { return wiring.arOriginObject; }
    [[nodiscard]] Camera* ARCamera() const { return wiring.arCamera; }
    [[nodiscard]] ar::PlaneManager* PlaneManager() const { return wiring.planeManager; }
    [[nodiscard]] ar::Occlusion* OcclusionManager() const { return occlusionManager; }
    /// None without a plane manager.
    [[nodiscard]] omvira::RoomScanner* RoomScanner() const { return roomScanner; }
    [[nodiscard]] Camera* DesktopCamera() const { return wiring.desktopCamera; }
    [[nodiscard]] VirtualGround* DesktopGround() const { return wiring.desktopGround; }
    [[nodiscard]] WebcamBackground* CameraFeed() const { return wiring.cameraFeed; }

    /// The app is in AR mode and the scanner has a model, which then answers for floors and tables.
    [[nodiscard]] bool HasScannedRoom() const;

    /// Planes, grids and scanned surfaces.
    [[nodiscard]] bool PlanesVisible() const { return planesVisible; }
    void SetPlanesVisible(bool visible);

    /// For content at a pose in the world, on a floor or table. `levelId` is the scanned level under it, or -1.
    PlacementParent CreatePlacementParent(const Pose& pose, int levelId = -1);
    PlacementParent CreateWallPlacementParent(const Pose& pose);
    void ClearPlacedObjects();

    /// Keeps the screen on for another `KeepAwakeSeconds`.
    void NoteUserActivity();
    [[nodiscard]] bool KeepsScreenOn() const { return keepingAwake; }

    /// Raised once per run.
    Event<OmviraMode> ModeChanged;
    Event<const std::string&> StatusChanged;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CheckConfig();
    void FindDesktopParts();
    void SetUpOrigin();
    void SetUpPlanes();
    void SetUpScanner();

    Routine StartUp();
    void ApplyMode(OmviraMode resolvedMode);
    void EnterAR();
    void CreateVirtualWall();

    void OnSessionStateChanged(ar::SessionState state);
    void NoteTracking(bool isTracking, float now);
    void OnCameraFeedStateChanged();

    void AdoptPlacedObjects();
    void RefreshContactDepth();

    void RefreshStatus();
    [[nodiscard]] int PlaneCount() const;
    [[nodiscard]] bool IsScanning() const;
    [[nodiscard]] bool IsCameraFeedActive() const;
    void SetKeepingAwake(bool isWanted);

    [[nodiscard]] bool AnchorsContent() const;
    PlacementParent CreateAnchor(const Pose& pose);

    SessionWiring wiring;
    std::unique_ptr<PlacedObjectRegistry> registry;
    std::unique_ptr<CameraImageSwitch> cameraImage;
    std::unique_ptr<ContactDepthView> contactDepth;
    Ref<ARPlaneSurfaces> planeSurfaces;
    Ref<omvira::RoomScanner> roomScanner;
    Ref<ar::Occlusion> occlusionManager;
    Ref<OmviraHUD> hud;
    Ref<InteractionController> interaction;
    Subscriptions whileAwake;
    Subscriptions whileEnabled;

    OmviraMode mode = OmviraMode::Undetermined;
    bool isFallback = false;
    bool planesVisible = false;
    bool keepingAwake = false;
    bool adoptObjects = false;
    bool contactDepthDirty = false;
    std::optional<float> trackingLostAt;
    std::string status;
    float nextStatusRefresh = 0.0f;
    float lastUserActivity = 0.0f;
};

}  // namespace omvira
