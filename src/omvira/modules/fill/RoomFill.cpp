/*
 * Raises a level between 0 and `maxLevel` and shows it as a surface, sheets of smoke or a pile.
 * Each change of the level passes through SetLevel, whether it comes from Update, the slider or a
 * restart, and SetLevel clamps, redraws and refreshes the HUD. Drawing waits for OnPlaced to build
 * the area, and the HUD for OnModeReady. Disabling stops the run and drops the controls, but keeps
 * the level, the area and what was drawn.
 */
#include "omvira/modules/fill/RoomFill.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/core/theme/ThemeMaterials.h"
#include "omvira/modules/fill/FillLevel.h"
#include "omvira/modules/fill/FillSurface.h"
#include "omvira/modules/fill/FillText.h"
#include "omvira/modules/fill/ObjectPileRenderer.h"
#include "omvira/scanner/RoomScanner.h"

namespace omvira {
namespace {

constexpr std::string_view FillShader = "Halvorn Omvira/Fill";
constexpr std::string_view SmokeProperty = "_Smoke";
constexpr float MinShownLevel = 0.001f;  ///< metres
constexpr float ObstacleMargin = 0.05f;  ///< metres

}  // namespace

void RoomFill::ListFields(Fields& fields) {
    fields("kind", kind);
    fields("maxLevel", maxLevel, {0.05f, 100.0f});
    fields("durationSeconds", durationSeconds, {0.0f, 86400.0f});
    fields("color", color);
    fields("objectTemplate", objectTemplate);
    fields("objectSpacing", objectSpacing, {0.05f, 10.0f});
    fields("areaSize", areaSize, {0.0f, 50.0f});
    fields("useScannedFloor", useScannedFloor);
    fields("label", label);
    fields.ShownText("fullMessage", fullMessage, TextMarkup::None);
    fields("startWhenPlaced", startWhenPlaced);
    fields("pileSeed", pileSeed);
}

void RoomFill::SetLevel(float meters) {
    const float before = std::exchange(level, FillLevel::Clamp(meters, maxLevel));
    const bool isFull = level >= maxLevel;
    // Only the step from below to full shows the message, so setting a full room to full again
    // does not repeat it.
    if (isFull && before < maxLevel) Toast(Trimmed(fullMessage));
    if (level != before) Redraw();
    // Needed even when the level is unchanged, because the slider may just have stopped the run.
    RefreshHud();
}

void RoomFill::Play() {
    if (level >= maxLevel) SetLevel(0.0f);
    // Without a duration the level would never advance, so the run does not start.
    isRunning = durationSeconds > 0.0f;
    RefreshHud();
}

void RoomFill::Pause() {
    isRunning = false;
    RefreshHud();
}

void RoomFill::Toggle() {
    if (isRunning) {
        Pause();
    } else {
        Play();
    }
}

void RoomFill::OnModeReady(OmviraMode) {
    startButton = AddHudButton(FillText::StartButton(false), [this] { Toggle(); });
    AddSlider();
    // A module placed before the mode was ready goes through placement again, as `startWhenPlaced`
    // needs both.
    if (IsPlaced()) OnPlaced();
    RefreshHud();
}

void RoomFill::OnPlaced() {
    if (!Manager()) return;

    BuildArea();
    Redraw();
    if (startWhenPlaced && IsModeReady()) Play();
    RefreshHud();
}

void RoomFill::Update() {
    if (!isRunning) return;
    // With a `maxLevel` of 1 m and 20 seconds, a frame of 0.1 s adds 0.005 m. The clamp makes a
    // long last frame end exactly at `maxLevel`, which the next line relies on.
    SetLevel(FillLevel::Advance(level, maxLevel, durationSeconds, Time::Delta()));
    if (level >= maxLevel) Pause();
}

void RoomFill::OnModuleDisabled() {
    isRunning = false;
    sliderMoved.Reset();
    startButton.reset();
    slider.reset();
    OmviraModule::OnModuleDisabled();
}

void RoomFill::AddSlider() {
    slider = std::make_shared<Slider>();
    slider->name = "fill-level";
    sliderMoved = slider->Changed.Subscribe([this](float fraction) {
        // Otherwise the next Update would carry the level on from where the user set it.
        isRunning = false;
        SetLevel(FillLevel::FromFraction(fraction, maxLevel));
    });
    AddHudElement(slider);
}

void RoomFill::RefreshHud() {
    if (!IsModeReady()) return;
    ShowState(*startButton, FillText::StartButton(isRunning), isRunning);
    slider->SetValue(FillLevel::Fraction(level, maxLevel));
    SetInfoLine(IsPlaced() ? FillText::Line(label, level) : "");
}

void RoomFill::BuildArea() {
    const RoomScanner* room = useScannedFloor ? ScannedRoom() : nullptr;
    auto worldLoops = room ? room->TryGetFloorOutline() : std::nullopt;
    area = worldLoops ? FillArea::FromWorld(std::move(*worldLoops), Object()) : FillArea::Rectangle(areaSize);

    // The layers share this mesh, so refilling it gives existing ones the new floor as well.
    if (!surfaceMesh) surfaceMesh = std::make_shared<Mesh>("Fill Surface");
    FillSurface::Build(*area, *surfaceMesh);
}

// Obstacles are kept in world space, so the point is taken there first. They count even when
// `useScannedFloor` is off; without a room nothing is blocked.
bool RoomFill::IsBlocked(const Vector2& local) const {
    const RoomScanner* room = ScannedRoom();
    if (!room) return false;

    const Vector3 world = Object().TransformPoint(AtHeight(local, 0.0f));
    return std::any_of(room->Obstacles().begin(), room->Obstacles().end(),
                       [&](const ObstacleVolume& obstacle) { return obstacle.ContainsXZ(world, ObstacleMargin); });
}

void RoomFill::Redraw() {
    if (!area) return;
    switch (kind) {
        case FillKind::Water: DrawLayers(1); break;
        // A level of 0.6 m gives 0.6 / 0.25 = 2.4, so 3 sheets. Above 3 m the count stays at 12
        // and the gaps widen.
        case FillKind::Smoke: DrawLayers(std::min(MaxSmokeLayers, CeilToInt(level / SmokeLayerSpacing))); break;
        case FillKind::Objects: DrawObjects(); break;
    }
}

/// Evenly spaced, with the last one at the level.
void RoomFill::DrawLayers(int count) {
    while (std::ssize(layers) < count) {
        layers.emplace_back(
            Layer(kind == FillKind::Water ? "Water Surface" : "Smoke Layer " + std::to_string(layers.size() + 1)));
    }

    // Runs over all layers made so far, not just `count`, to hide the sheets left over from a
    // higher level.
    for (int number = 1; number <= std::ssize(layers); ++number) {
        SceneObject* layer = layers[number - 1];
        if (!layer) continue;

        const bool isShown = number <= count && level > MinShownLevel;
        layer->SetActive(isShown);
        // With 3 sheets at a level of 0.6 m they lie at 0.2, 0.4 and 0.6.
        if (isShown) layer->SetLocalPosition(Axis::Up * level * static_cast<float>(number) / static_cast<float>(count));
    }
}

void RoomFill::DrawObjects() {
    // The template and colour are read here only, when the pile is first drawn.
    if (!pile) pile = &ObjectPileRenderer::Create(Object(), objectTemplate.get(), color, Theme());

    const auto isBlocked = [this](const Vector2& local) { return IsBlocked(local); };
    // Cells are at least as wide as one object, and a layer is exactly one object high.
    ObjectPile::Layout(*area, std::max(pile->Footprint(), objectSpacing), pile->Height(), level, isBlocked, pileSeed,
                       piled);
    pile->Show(piled);
}

SceneObject* RoomFill::Layer(std::string name) {
    // The first layer makes the material that the later ones share. `layers` is still empty then,
    // since this runs before the new entry is added.
    if (layers.empty()) material = MakeMaterial();

    SceneObject& layer = SceneObject::Create(std::move(name), &Object());
    layer.AddComponent<MeshRenderer>(surfaceMesh, material);
    return &layer;
}

MaterialPtr RoomFill::MakeMaterial() const {
    MaterialPtr made = ThemeMaterials::CopyOrWarn(Theme() ? Theme()->fillMaterial : nullptr, FillShader);
    if (!made) return nullptr;

    made->SetName("Room Fill");
    made->SetColor(color);
    made->Set(SmokeProperty, kind == FillKind::Smoke ? 1.0f : 0.0f);
    return made;
}

}  // namespace omvira
