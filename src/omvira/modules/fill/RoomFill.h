#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "omvira/modules/PlacedModule.h"
#include "omvira/modules/fill/FillArea.h"
#include "omvira/modules/fill/ObjectPile.h"

namespace omvira {

class ObjectPileRenderer;

enum class FillKind { Water, Smoke, Objects };
constexpr auto NamesOf(FillKind) {
    return Names("Water", "Smoke", "Objects");
}

/// The module that lets water, smoke or objects rise in the room. Each placement takes the floor anew: the scanned one
/// where there is one, else a rectangle around the module.
class RoomFill final : public PlacedModule {
public:
    static constexpr float SmokeLayerSpacing = 0.25f;  ///< metres
    static constexpr int MaxSmokeLayers = 12;

    void ListFields(Fields& fields) override;

    [[nodiscard]] FillKind Kind() const { return kind; }
    [[nodiscard]] float MaxLevel() const { return maxLevel; }
    [[nodiscard]] bool IsRunning() const { return isRunning; }
    [[nodiscard]] int ObjectCount() const { return static_cast<int>(piled.size()); }
    /// None until it is placed.
    [[nodiscard]] const FillArea* Area() const { return area ? &*area : nullptr; }

    /// Metres above the floor.
    [[nodiscard]] float Level() const { return level; }
    void SetLevel(float meters);

    /// A full room begins again from empty.
    void Play();
    void Pause();
    void Toggle();

private:
    void OnModeReady(OmviraMode mode) override;
    void OnPlaced() override;
    void Update() override;
    void OnModuleDisabled() override;

    void AddSlider();
    void RefreshHud();

    void BuildArea();
    [[nodiscard]] bool IsBlocked(const Vector2& local) const;

    void Redraw();
    void DrawLayers(int count);
    void DrawObjects();
    [[nodiscard]] SceneObject* Layer(std::string name);
    [[nodiscard]] MaterialPtr MakeMaterial() const;

    FillKind kind = FillKind::Water;
    float maxLevel = 1.0f;  ///< metres
    float durationSeconds = 20.0f;
    Color color{0.2f, 0.55f, 0.85f, 0.55f};
    PrefabPtr objectTemplate;
    float objectSpacing = 0.15f;   ///< metres, at least
    Vector2 areaSize{4.0f, 4.0f};  ///< metres, without a scanned floor
    bool useScannedFloor = true;
    std::string label = "Water";
    std::string fullMessage;
    bool startWhenPlaced = false;
    int pileSeed = 2026;

    std::optional<FillArea> area;
    float level = 0.0f;
    bool isRunning = false;

    std::vector<Ref<SceneObject>> layers;  ///< the water's surface, or the sheets of smoke
    MeshPtr surfaceMesh;
    MaterialPtr material;
    std::vector<PiledObject> piled;
    Ref<ObjectPileRenderer> pile;

    ButtonPtr startButton;
    SliderPtr slider;
    Subscription sliderMoved;
};

}  // namespace omvira
