/*
 * Decides which posters of a room the camera recognises. `Look` moves a poster's `lastUnseenAt` to
 * now whenever it is unlisted or out of plain view, so it counts as seen only after 0.3 s without
 * such a look, and a single one makes it limited again. Its id lasts through that, until the
 * library no longer lists it.
 */
#include "ar/simulated/PosterFinder.h"

namespace ar {
namespace {

constexpr float MaxDistanceInWidths = 5.0f;
constexpr float MaxSlant = 65.0f;        ///< degrees from straight on
constexpr float SameSurfaceGap = 0.01f;  ///< metres
constexpr double SecondsToRecognise = 0.3;

bool IsListed(const ImageLibrary* library, const std::string& name) {
    return library && std::any_of(library->images.begin(), library->images.end(),
                                  [&](const ReferenceImage& image) { return image.name == name; });
}

bool IsInPlainView(const ImageData& image, const RoomShape& shape, const RoomView& view) {
    const Vector3 toCamera = view.cameraPose.position - image.pose.position;
    const float distance = Length(toCamera);
    // A poster 0.3 m wide can be at most 1.5 m away.
    if (distance > MaxDistanceInWidths * image.size.x || Angle(toCamera, image.pose.Up()) > MaxSlant) return false;
    if (!view.Shows(image.pose.position)) return false;

    const auto hit = shape.TryHit({view.cameraPose.position, -toCamera});
    // A ray to the poster normally ends on the wall that it hangs on. At 2 m, only a hit at 1.99 m
    // or nearer counts as something in the way.
    return !hit || hit->distance > distance - SameSurfaceGap;
}

}  // namespace

PosterFinder::PosterFinder(const Room& room) {
    for (const Poster& poster : room.posters) {
        prints.push_back({{.name = poster.name, .pose = room.PoseOf(poster.center), .size = poster.Size()}});
    }
}

void PosterFinder::Look(const RoomShape& shape, const std::optional<RoomView>& view, const ImageLibrary* library,
                        double now, TrackableIds& ids) {
    for (auto& [image, lastUnseenAt] : prints) {
        const bool isWanted = IsListed(library, image.name);
        // If the image is listed again later, it gets a new id.
        if (!isWanted) image.id = TrackableId::Invalid;
        if (!isWanted || !view || !IsInPlainView(image, shape, *view)) lastUnseenAt = now;

        const bool isSeen = now - lastUnseenAt >= SecondsToRecognise;
        if (isSeen && image.id == TrackableId::Invalid) image.id = ids.Next();
        const TrackingState state = isSeen ? TrackingState::Tracking : TrackingState::Limited;
        if (state != image.state) ++image.revision;
        image.state = state;
    }
}

void PosterFinder::ReviseAll() {
    for (Print& print : prints) ++print.image.revision;
}

std::vector<ImageData> PosterFinder::Report(const Pose& roomToSession) const {
    std::vector<ImageData> images;
    for (const Print& print : prints) {
        if (print.image.id == TrackableId::Invalid) continue;
        images.push_back(print.image);
        // Only the copy goes to session space; the stored pose stays in the room's, ready for
        // another `roomToSession`.
        images.back().pose = roomToSession * print.image.pose;
    }
    return images;
}

}  // namespace ar
