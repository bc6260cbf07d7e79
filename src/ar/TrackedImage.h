#pragma once

#include "ar/Provider.h"
#include "engine/scene/Component.h"

namespace ar {

/// A printed image that the phone has found. Its object lies at the print's centre: x to the right, z to the top and
/// y out of it.
class TrackedImage final : public Component {
public:
    [[nodiscard]] TrackableId Id() const { return data.id; }
    [[nodiscard]] const std::string& ReferenceName() const { return data.name; }
    /// Width and height in metres; zero when the phone does not know.
    [[nodiscard]] Vector2 Size() const { return data.size; }
    [[nodiscard]] TrackingState State() const { return data.state; }

private:
    friend class TrackedImageManager;

    ImageData data;
};

}  // namespace ar
