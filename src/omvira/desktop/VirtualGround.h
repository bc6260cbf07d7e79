#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;

/// The square grid that stands in for the floor in Desktop mode.
class VirtualGround final : public Component {
public:
    static constexpr float OverCameraAlpha = 0.45f;

    /// Before the first frame.
    void Initialize(std::shared_ptr<const OmviraTheme> omviraTheme) { theme = std::move(omviraTheme); }

    /// In the world.
    [[nodiscard]] float Height() const;
    [[nodiscard]] float HalfExtent() const { return halfExtent; }

    /// A hidden ground still takes placements.
    void SetVisible(bool isVisible);
    /// Makes the grid fainter, so that the camera picture shows through.
    void SetOverCamera(bool isOverCamera);

private:
    void Start() override;
    void ApplyStyle();

    float halfExtent = 5.0f;  ///< metres
    std::shared_ptr<const OmviraTheme> theme;
    Ref<MeshRenderer> gridRenderer;
    bool visible = true;
    bool overCamera = false;
};

}  // namespace omvira
