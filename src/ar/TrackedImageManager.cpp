/*
 * Copies the running provider's tracked images onto scene objects once a frame, and raises
 * `ImagesChanged` only when an image was added, updated or removed.
 */
#include "ar/TrackedImageManager.h"

#include "ar/Mirror.h"
#include "ar/Origin.h"
#include "ar/Session.h"

namespace ar {

void TrackedImageManager::BeginFrame() {
    const Provider* provider = Session::Running();
    if (!provider) return;

    const Changes<TrackedImage> changes = Mirror(
        images, provider->Images(),
        [&]() -> TrackedImage& {
            return SceneObject::Create("AR Image", &SessionSpace(Object())).AddComponent<TrackedImage>();
        },
        [](TrackedImage& image, const ImageData& data) {
            // The id is compared too, because a new component starts at revision 0, which its
            // first data may also have.
            if (image.Id() == data.id && image.data.revision == data.revision) return false;
            image.data = data;
            image.Object().SetLocalPose(data.pose);
            return true;
        });
    if (!changes.IsEmpty()) ImagesChanged.Raise(changes);
}

}  // namespace ar
