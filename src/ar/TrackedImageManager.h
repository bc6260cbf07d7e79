#pragma once

#include "ar/TrackedImage.h"
#include "engine/core/Event.h"

namespace ar {

/// Keeps one object under the origin for each image of its library that the provider has found.
class TrackedImageManager final : public Component {
public:
    ImageLibrary library;

    Event<const Changes<TrackedImage>&> ImagesChanged;

private:
    void BeginFrame() override;

    /// Their objects are the manager's: nobody else destroys them.
    std::vector<TrackedImage*> images;
};

}  // namespace ar
