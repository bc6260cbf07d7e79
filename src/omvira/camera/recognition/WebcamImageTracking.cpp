/*
 * Sends webcam pictures to a detector in a background task and puts content where it finds images.
 * While tracking is active, `Update` first collects a finished analysis, then hides images unseen
 * for too long, then starts the next analysis if it is due. An `Analysis` carries the inputs to
 * the task and the results back. A new one starts only when none is pending, which is what lets
 * the `pixels` buffer be reused.
 */
#include "omvira/camera/recognition/WebcamImageTracking.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/BackgroundTasks.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "omvira/camera/ImageTargetEvents.h"
#include "omvira/camera/WebcamBackground.h"
#include "omvira/camera/recognition/GrayscaleConverter.h"
#include "omvira/camera/recognition/ImageTargetDetectors.h"
#include "omvira/camera/recognition/TexturePixelReader.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/utility/OmviraLog.h"

namespace omvira {

/// One picture's way through the detector. The results are the task's until `isDone`.
struct WebcamImageTracking::Analysis {
    void Run() {
        try {
            auto gray = GrayscaleConverter::FromColor32(picture->pixels, picture->width, picture->height, step, flip);
            // Reversing the whole buffer swaps both row and column order, which is a half turn.
            if (isUpsideDown) std::ranges::reverse(gray);
            detections = detector->Detect(gray, picture->width / step, picture->height / step, intrinsics);
        } catch (const std::exception& error) {
            failure = engine::Log::Explained(error);
        } catch (...) {
            failure = "unknown error";
        }
        // If the component has let go of the detector meanwhile, this may be the last reference,
        // and the detector is then destroyed on this thread.
        detector.reset();
        // Has to come last: the atomic store makes the results written above visible to the thread
        // that reads the flag.
        isDone = true;
    }

    std::shared_ptr<IImageTargetDetector> detector;
    std::shared_ptr<const Image> picture;
    int step = 1;
    bool flip = false;
    /// Turned as it is shown, the picture agrees with its intrinsics, so the poses found in it hold as they come.
    bool isUpsideDown = false;
    CameraIntrinsics intrinsics;

    std::vector<ImageDetection> detections;
    std::optional<std::string> failure;
    std::atomic<bool> isDone = false;
};

WebcamImageTracking* WebcamImageTracking::TryCreate(SceneObject& host, OmviraManager& omviraManager,
                                                    WebcamBackground& cameraFeed, Camera& camera) {
    const std::vector<const ImageTargetItem*> items = PicturedImageTargets(omviraManager.Config());
    std::unique_ptr<IImageTargetDetector> detector = items.empty() ? nullptr : ImageTargetDetectors::TryCreate();
    if (!detector) return nullptr;

    auto& tracking = host.AddComponent<WebcamImageTracking>();
    tracking.manager = &omviraManager;
    tracking.feed = &cameraFeed;
    tracking.viewCamera = &camera;
    tracking.lookup = ImageTargetLookup(items);
    tracking.detector = std::move(detector);
    tracking.pixels = std::make_shared<Image>();
    tracking.PrepareTargets(items);
    return &tracking;
}

bool WebcamImageTracking::IsActive() const {
    return detector && feed && feed->IsRunning();
}

void WebcamImageTracking::Update() {
    if (!IsActive() || !manager || !viewCamera) {
        for (auto& [name, image] : tracked) Hide(image);
        return;
    }

    if (pending) {
        // Nothing expires while a task runs. Collecting then renews `lastSeen` before the check
        // below, so a detector slower than `LostAfterSeconds` does not make its images flicker.
        if (!pending->isDone) return;
        CollectAnalysis();
    }
    for (auto& [name, image] : tracked) {
        if (Time::Now() - image.lastSeen > LostAfterSeconds) Hide(image);
    }
    if (Time::Now() >= nextAnalysis) {
        // Counted from the start of an analysis: one that takes 0.25 s is followed by the next in
        // the same update that collects it.
        nextAnalysis = Time::Now() + IntervalSeconds;
        StartAnalysis();
    }
}

void WebcamImageTracking::PrepareTargets(const std::vector<const ImageTargetItem*>& items) {
    std::vector<DetectorTarget> targets;
    for (const ImageTargetItem* item : items) {
        GrayImage image = TexturePixelReader::ReadGray(*item->texture, TargetMaxSide);
        targets.push_back(
            {item->ResolvedName(), std::move(image.gray), image.width, image.height, item->PhysicalSize()});
    }

    const std::vector<std::string> accepted = detector->SetTargets(targets);
    OmviraLog::Info("Webcam image recognition ready for: " +
                    (accepted.empty() ? "none (images need more detail)" : Joined(accepted, ", ")));
}

void WebcamImageTracking::StartAnalysis() {
    const std::optional<CameraIntrinsics> intrinsics = feed->TryGetIntrinsics();
    if (!intrinsics) return;

    *pixels = feed->Texture()->Pixels();
    pending = std::make_shared<Analysis>();
    pending->detector = detector;
    pending->picture = pixels;
    // Rounds down: a width of 1280 gives step 2, while 1000 gives step 1 and is analysed at full
    // width.
    pending->step = std::max(1, pixels->width / AnalysisMaxWidth);
    // The detector expects the top row first. Pictures are taken to start at the bottom row unless
    // they are mirrored vertically, so just the unmirrored ones are flipped.
    pending->flip = !feed->IsFlippedVertically();
    pending->isUpsideDown = feed->IsUpsideDown();
    pending->intrinsics = intrinsics->Scaled(1.0f / static_cast<float>(pending->step));
    // The task holds its own reference to the analysis, which keeps picture and detector alive
    // even if this component is destroyed first.
    BackgroundTasks::Run([analysis = pending] { analysis->Run(); });
}

void WebcamImageTracking::CollectAnalysis() {
    const std::shared_ptr<Analysis> analysis = std::exchange(pending, nullptr);
    if (analysis->failure && !std::exchange(reportedFailure, true)) {
        OmviraLog::Warning("Webcam image analysis failed: " + *analysis->failure);
    }
    for (const ImageDetection& detection : analysis->detections) {
        if (const ImageTargetItem* item = lookup.TryGet(detection.name)) Show(*item, detection.cameraPose);
    }
}

WebcamImageTracking::TrackedImage& WebcamImageTracking::Track(const ImageTargetItem& item) {
    const std::string name = item.ResolvedName();
    TrackedImage& image = tracked[name];
    // Content is spawned on the first sighting and reused afterwards. The fresh entry is not
    // visible, so `Show` places it without smoothing.
    if (!image.anchor) {
        image = {.anchor = &SceneObject::Create("Webcam Image - " + name, &viewCamera->Object())};
        OmviraObjectFactory::SpawnImageContent(item, *image.anchor, item.PhysicalSize(), manager->Theme(),
                                               manager->Config().scaleLimits);
        feed->Notify("Found image: " + name);
    }
    return image;
}

void WebcamImageTracking::Show(const ImageTargetItem& item, const Pose& cameraPose) {
    TrackedImage& image = Track(item);
    SceneObject& anchor = *image.anchor;
    // A visible anchor moves halfway to each detection, which damps jitter: from x = 0 towards
    // 0.10 it goes to 0.05, then 0.075. A hidden one jumps to the pose, as its old place no longer
    // means anything.
    if (image.isVisible) {
        anchor.SetLocalPose({Lerp(anchor.LocalPosition(), cameraPose.position, PositionSmoothing),
                             Slerp(anchor.LocalRotation(), cameraPose.rotation, RotationSmoothing)});
    } else {
        anchor.SetLocalPose(cameraPose);
        anchor.SetActive(true);
        ImageTargetEvents::RaiseFound(&item, anchor.GetComponentInChildren<OmviraObject>(Lookup::IncludeInactive));
    }
    image.isVisible = true;
    image.lastSeen = Time::Now();
}

void WebcamImageTracking::Hide(TrackedImage& image) {
    // The anchor is kept, so the next sighting shows the same content and raises the found event
    // again.
    if (image.isVisible && image.anchor) image.anchor->SetActive(false);
    image.isVisible = false;
}

}  // namespace omvira
