#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "omvira/interaction/ITapHandler.h"
#include "omvira/modules/PlacedModule.h"

namespace omvira {

enum class RoundState { Waiting, Playing, Won, Lost };

/// What the eco games share: the round, a HUD layer, taps on the props under the game's object, and the scene's fog.
///
/// The round outlives a disable, the layer does not. So a game keeps all its elements in one record,
/// `std::optional<Panels> panels`, begins `BuildInterface` with `panels.emplace()`, and writes whatever depends on the
/// round in `Refresh` alone. Each new layer is refreshed at once.
class EcoGameBase : public PlacedModule, public ITapHandler {
public:
    static constexpr float PickDistance = 60.0f;  ///< metres

    /// An override calls this version.
    void ListFields(Fields& fields) override;

    [[nodiscard]] RoundState State() const { return state; }
    /// Seconds played in this round.
    [[nodiscard]] float Elapsed() const { return elapsed; }
    /// None while the game is disabled, and without a HUD.
    [[nodiscard]] const UIElementPtr& Layer() const { return layer; }

    /// Begins a fresh round, from any state.
    void Restart();

    /// Only for a press that begins over a prop that can be tapped.
    [[nodiscard]] bool WantsTap() const final;
    void OnTap(const Vector2& screenPosition) final;

protected:
    enum class LogoLayout { Row, Column };

    /// Once per enable, and not at all without a HUD.
    virtual void BuildInterface(const UIElementPtr& newLayer) = 0;
    /// Once per enable: the game's own buttons, which follow "Restart".
    virtual void AddControls() {}

    /// Collects the props, and puts them and the game's numbers at their start.
    virtual void ResetRound() = 0;
    virtual void Tick(float deltaTime) = 0;
    /// Shows the round as it stands, in the panels and the scene. The base never calls it before `ResetRound`.
    virtual void Refresh() = 0;

    /// The prop of that collider, if it can be tapped now.
    [[nodiscard]] virtual Component* Pick(const Collider& collider) const = 0;
    /// `target` is an answer of `Pick`, and `point` lies in the world.
    virtual void Tapped(Component& target, const Vector3& point) = 0;

    void OnModuleDisabled() override;

    [[nodiscard]] bool IsPlaying() const;
    /// Ends a round that is being played.
    void Finish(bool won, std::string_view message);

    /// Every one under the game's object, also those that are switched off.
    template <class Prop>
    [[nodiscard]] std::vector<Ref<Prop>> CollectProps() const {
        const std::vector<Prop*> props = Object().GetComponentsInChildren<Prop>(Lookup::IncludeInactive);
        return {props.begin(), props.end()};
    }

    [[nodiscard]] Vector3 PlayerPosition() const;
    [[nodiscard]] float FlatDistanceToPlayer(const Vector3& world) const;

    /// Holds until the game is disabled.
    void SetFog(bool on, const Color& color, float density) const;

    /// A scene may name none.
    [[nodiscard]] Light* Sun() const { return sun; }
    void SetSunlight(const Color& color, float intensity) const;

    /// Adds those of the two logos that the scene names.
    UIElementPtr Logos(const UIElementPtr& parent, float height, LogoLayout layout = LogoLayout::Row) const;
    /// For light text without a panel: in AR, where the room behind it may be as light, it gets a plate of that colour.
    /// The plate reaches `rimHeight` UI pixels above and below it. A label's plate shows only while it has text.
    void ShadeInAR(const UIElementPtr& element, const Color& dark, float rimHeight = 0.0f);

private:
    struct PropHit {
        Component* prop;
        Vector3 point;
    };

    struct Plate {
        LabelPtr label;
        Color color;
    };

    void OnModeReady(OmviraMode mode) final;
    void OnPlaced() final;
    void Update() final;
    /// After everything that may set a text this frame.
    void LateUpdate() final;

    void BuildLayer(UIElement& root);
    void HideOmviraControls(const UIElement& root, OmviraMode mode);
    void HideHud(const UIElementPtr& element);
    void ShowPlates() const;
    [[nodiscard]] std::optional<PropHit> PickAt(const Vector2& screenPosition) const;
    void SaveFog();
    void RestoreFog();

    TexturePtr projectLogo;
    TexturePtr briselLogo;  ///< the funder's
    Ref<Light> sun;

    mutable std::vector<RaycastHit> hits;
    std::vector<UIElementPtr> hiddenHud;
    std::vector<Plate> plates;  ///< of labels, in the layer
    std::optional<Fog> savedFog;
    RoundState state = RoundState::Waiting;
    float elapsed = 0.0f;
    UIElementPtr layer;
};

}  // namespace omvira
