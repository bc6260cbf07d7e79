/*
 * Runs the rounds of an eco game and leaves the game's own rules to virtual methods. OnModeReady
 * sets up the layer, the tap handler and the fog, and OnModuleDisabled takes them back, while the
 * state and the time of the round stay. Placement starts the first round, and Update ticks it
 * while the mode is ready, until Finish ends it. A tap goes from PickAt through Tapped to Refresh.
 */
#include "omvira/modules/eco/EcoGameBase.h"

#include <utility>

#include "engine/authoring/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDocument.h"
#include "omvira/hud/OmviraHUD.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/eco/EcoUi.h"

namespace omvira {
namespace {

constexpr float ThinnestFog = 1e-4f;  ///< per metre

/// Shares of a logo's height.
constexpr float FunderLogoShare = 0.9f;
constexpr float LogoGapInRow = 0.4f;
constexpr float LogoGapInColumn = 0.3f;

}  // namespace

void EcoGameBase::ListFields(Fields& fields) {
    fields("projectLogo", projectLogo);
    fields("briselLogo", briselLogo);
    fields("sun", sun);
}

void EcoGameBase::Restart() {
    state = RoundState::Playing;
    elapsed = 0.0f;
    ResetRound();
    Refresh();
}

// IsPlaying is tested first, so Placement is used only once the game is placed, and the ray is
// cast last.
bool EcoGameBase::WantsTap() const {
    return IsPlaying() && !Placement()->IsAwaitingTap() && PickAt(Input::Current().PointerPosition());
}

// Picks afresh, since the press that WantsTap accepted may end elsewhere or after the round is
// over.
void EcoGameBase::OnTap(const Vector2& screenPosition) {
    const std::optional<PropHit> hit = PickAt(screenPosition);
    if (!hit || !IsPlaying()) return;
    Tapped(*hit->prop, hit->point);
    Refresh();
}

void EcoGameBase::OnModeReady(OmviraMode mode) {
    if (const UIDocument* document = Hud() ? Hud()->Object().GetComponent<UIDocument>() : nullptr) {
        BuildLayer(*document->Root());
        HideOmviraControls(*document->Root(), mode);
    }
    AddHudButton("Restart", [this] { Restart(); });
    AddControls();
    if (InteractionController* interaction = Interaction()) interaction->PushTapHandler(this);
    // SetFog does nothing until the scene's fog is saved, so this comes before the Refresh or
    // Restart below.
    SaveFog();

    // A round that outlived a disable goes on with its numbers and only needs the new layer filled
    // in.
    if (state != RoundState::Waiting) {
        Refresh();
    } else if (IsPlaced()) {
        Restart();
    }
    ShowPlates();
}

void EcoGameBase::OnPlaced() {
    if (state == RoundState::Waiting) Restart();
}

void EcoGameBase::Update() {
    if (!IsPlaying()) return;
    elapsed += Time::Delta();
    Tick(Time::Delta());
    // Tick may have ended the round, and Finish has then refreshed already.
    if (state == RoundState::Playing) Refresh();
}

void EcoGameBase::LateUpdate() {
    ShowPlates();
}

void EcoGameBase::OnModuleDisabled() {
    for (const UIElementPtr& element : std::exchange(hiddenHud, {})) element->style.visible.reset();
    plates.clear();
    if (InteractionController* interaction = Interaction()) interaction->RemoveTapHandler(this);
    if (layer) std::exchange(layer, nullptr)->RemoveFromParent();
    RestoreFog();
    PlacedModule::OnModuleDisabled();
}

bool EcoGameBase::IsPlaying() const {
    return state == RoundState::Playing && IsModeReady() && IsPlaced();
}

// The first call decides. A second one in the same Tick finds the state changed, so it neither
// toasts nor turns a win into a loss.
void EcoGameBase::Finish(bool won, std::string_view message) {
    if (state != RoundState::Playing) return;
    state = won ? RoundState::Won : RoundState::Lost;
    Toast(message);
    Refresh();
}

Vector3 EcoGameBase::PlayerPosition() const {
    const Camera* camera = ViewCamera();
    return (camera ? camera->Object() : Object()).Position();
}

// Leaves out the height: from an eye at (0, 1.6, 0), a prop at (3, 0, 4) is 5 away.
float EcoGameBase::FlatDistanceToPlayer(const Vector3& world) const {
    return Distance(XZ(world), XZ(PlayerPosition()));
}

// Works only between SaveFog and RestoreFog, so that a late call cannot change the scene's fog for
// good. A density of 0.0001 or less turns the fog off even when `on` is set.
void EcoGameBase::SetFog(bool on, const Color& color, float density) const {
    if (savedFog) Scene::Current().Environment().fog = {on && density > ThinnestFog, color, density};
}

void EcoGameBase::SetSunlight(const Color& color, float intensity) const {
    if (!sun) return;
    sun->color = color;
    sun->intensity = intensity;
}

// For a row of height 30 the gap is 12, a project logo of 200 by 100 pixels becomes 60 wide, and
// the second logo is 27 high.
UIElementPtr EcoGameBase::Logos(const UIElementPtr& parent, float height, LogoLayout layout) const {
    const bool vertical = layout == LogoLayout::Column;
    UIElementPtr logos = vertical ? EcoUi::Column(parent, Align::Center) : EcoUi::Row(parent, Align::Center);
    logos->style.gap = (vertical ? LogoGapInColumn : LogoGapInRow) * height;
    const auto add = [&](const TexturePtr& logo, float logoHeight) {
        if (!logo) return;
        Style& style = EcoUi::Column(logos)->style;
        style.backgroundImage = logo;
        style.height = logoHeight;
        style.width = static_cast<float>(logo->Width()) * logoHeight / static_cast<float>(std::max(1, logo->Height()));
    };
    add(projectLogo, height);
    add(briselLogo, FunderLogoShare * height);
    return logos;
}

void EcoGameBase::ShadeInAR(const UIElementPtr& element, const Color& dark, float rimHeight) {
    if (!IsAR()) return;
    Style& style = element->style;
    style.backgroundColor = dark.WithAlpha(0.85f);
    style.radius = 8;
    style.padding = {8, rimHeight};
    style.margin = {-8, -rimHeight};  // the text stays where it was pinned
    // The colour is stored because ShowPlates overwrites it while the text is empty. Elements that
    // are no labels keep their plate throughout.
    if (LabelPtr label = std::dynamic_pointer_cast<Label>(element)) {
        plates.push_back({std::move(label), *style.backgroundColor});
        ShowPlates();
    }
}

void EcoGameBase::ShowPlates() const {
    for (const auto& [label, color] : plates) {
        label->style.backgroundColor = label->Text().empty() ? Colors::Clear : color;
    }
}

void EcoGameBase::BuildLayer(UIElement& root) {
    layer = std::make_shared<UIElement>();
    // typeid sees the derived type here, so the layer bears the name of the actual game.
    layer->name = ComponentName(typeid(*this));
    layer->isPickable = false;
    layer->style.Cover();
    root.Insert(0, layer);
    BuildInterface(layer);
}

void EcoGameBase::HideOmviraControls(const UIElement& root, OmviraMode mode) {
    for (const std::string_view name : {"actions", "placeables", "help-panel"}) HideHud(root.Find(name));
    if (mode == OmviraMode::Desktop) HideHud(root.Find("status"));
}

void EcoGameBase::HideHud(const UIElementPtr& element) {
    if (!element) return;
    element->style.visible = false;
    hiddenHud.push_back(element);
}

std::optional<EcoGameBase::PropHit> EcoGameBase::PickAt(const Vector2& screenPosition) const {
    const Camera* camera = ViewCamera();
    if (!camera) return std::nullopt;

    Physics::RaycastAll(camera->ScreenPointToRay(screenPosition), PickDistance, hits);
    // A hit without a tappable prop does not block the ray: the search goes on to the next one.
    // Colliders outside this game's object are never offered to Pick.
    for (const RaycastHit& hit : hits) {
        if (!hit.collider->Object().IsWithin(Object())) continue;
        if (Component* prop = Pick(*hit.collider)) return PropHit{prop, hit.point};
    }
    return std::nullopt;
}

void EcoGameBase::SaveFog() {
    savedFog = Scene::Current().Environment().fog;
}

void EcoGameBase::RestoreFog() {
    // Emptying savedFog also shuts SetFog off until the next SaveFog.
    if (savedFog) Scene::Current().Environment().fog = *std::exchange(savedFog, std::nullopt);
}

}  // namespace omvira
