#include "app/files/ComponentCatalogue.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/authoring/Fields.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextRenderer.h"
#include "omvira/modules/InfoCard.h"
#include "omvira/modules/ModulePlacement.h"
#include "omvira/modules/design/DesignSpace.h"
#include "omvira/modules/eco/clean_air/BuildSlot.h"
#include "omvira/modules/eco/clean_air/ReduzUzeGame.h"
#include "omvira/modules/eco/clean_air/TrafficCar.h"
#include "omvira/modules/eco/clear_sea/AirVent.h"
#include "omvira/modules/eco/clear_sea/ClearSeaGame.h"
#include "omvira/modules/eco/clear_sea/Debris.h"
#include "omvira/modules/eco/clear_sea/SeaFish.h"
#include "omvira/modules/eco/heat_scout/HeatScoutGame.h"
#include "omvira/modules/eco/heat_scout/TowerSite.h"
#include "omvira/modules/eco/light_hunter/LightHunterGame.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"
#include "omvira/modules/eco/quiet_city/NoiseSource.h"
#include "omvira/modules/eco/quiet_city/QuietCityGame.h"
#include "omvira/modules/eco/quiet_city/QuietHome.h"
#include "omvira/modules/eco/water_watch/FarmField.h"
#include "omvira/modules/eco/water_watch/WaterWatchGame.h"
#include "omvira/modules/fill/RoomFill.h"
#include "omvira/modules/portal/PortalController.h"
#include "omvira/modules/route/RouteTracker.h"
#include "omvira/modules/story/StoryCharacter.h"
#include "omvira/modules/story/StoryPoint.h"
#include "omvira/modules/story/StoryStage.h"
#include "omvira/modules/vision/VisionSimulator.h"

namespace app {
namespace {

/// Thrown for whatever the probe cannot answer, which leaves the limits unknown.
struct Unanswered {};

/// A value that answers as little as it can, and keeps the limits that it is asked for a number within.
class ProbeValue final : public AuthoredValue {
public:
    explicit ProbeValue(bool isNull) : isNull(isNull) {}

    std::optional<Limits> limits;

    [[nodiscard]] bool IsNull() const override { return isNull; }
    bool AsBool() override { return false; }
    int AsInt(Limits asked) override { return static_cast<int>(Keep(asked)); }
    float AsFloat(Limits asked) override { return Keep(asked); }
    std::string AsText() override { return {}; }
    Color AsColor() override { return {}; }
    std::size_t AsChoice(std::span<const std::string_view> /*words*/) override { return 0; }
    void AsNumbers(std::span<float> numbers, Limits asked) override { std::ranges::fill(numbers, Keep(asked)); }
    void AsList(const std::function<void(AuthoredValue&)>& readEntry) override {
        if (!isNull) readEntry(*this);
    }
    void AsRecord(const std::function<void(Fields&)>& /*listFields*/) override { throw Unanswered{}; }
    SceneObject& AsObject() override { throw Unanswered{}; }
    std::shared_ptr<void> AsAsset(std::type_index /*type*/) override { throw Unanswered{}; }
    [[noreturn]] void Refuse(std::string_view /*expected*/) override { throw Unanswered{}; }

private:
    float Keep(Limits asked) {
        if (!isNull) limits = asked;
        return asked.max;
    }

    bool isNull;
};

/// The fields of a component, of which only one is written.
class ProbeFields final : public Fields {
public:
    explicit ProbeFields(std::string_view field) : field(field) {}

    AuthoredValue* Find(std::string_view name) override { return name == field ? &written : nullptr; }
    AuthoredValue& Get(std::string_view name) override { return name == field ? written : absent; }

    ProbeValue written{false};
    ProbeValue absent{true};

private:
    std::string_view field;
};

template <class T>
ComponentKind Kind() {
    return {ComponentName(typeid(T)), [](SceneObject& object) -> Component& { return object.GetOrAddComponent<T>(); },
            [](std::string_view field) -> std::optional<Limits> {
                ProbeFields fields(field);
                try {
                    T component;
                    component.ListFields(fields);
                } catch (const Unanswered&) {
                    return std::nullopt;
                }
                return fields.written.limits;
            }};
}

}  // namespace

std::span<const ComponentKind> ComponentCatalogue() {
    // clang-format off
    static const std::vector<ComponentKind> catalogue{
        Kind<Animator>(),
        Kind<AudioSource>(),
        Kind<BoxCollider>(),
        Kind<CapsuleCollider>(),
        Kind<Light>(),
        Kind<ParticleSystem>(),
        Kind<SphereCollider>(),
        Kind<TextRenderer>(),
        Kind<omvira::AirVent>(),
        Kind<omvira::BuildSlot>(),
        Kind<omvira::ClearSeaGame>(),
        Kind<omvira::Debris>(),
        Kind<omvira::DesignSpace>(),
        Kind<omvira::DesignStartPoint>(),
        Kind<omvira::FarmField>(),
        Kind<omvira::ForestTree>(),
        Kind<omvira::HeatScoutGame>(),
        Kind<omvira::InfoCard>(),
        Kind<omvira::LightHunterGame>(),
        Kind<omvira::ModulePlacement>(),
        Kind<omvira::NoiseSource>(),
        Kind<omvira::PortalController>(),
        Kind<omvira::QuietCityGame>(),
        Kind<omvira::QuietHome>(),
        Kind<omvira::ReduzUzeGame>(),
        Kind<omvira::RoomFill>(),
        Kind<omvira::RouteTracker>(),
        Kind<omvira::SchoolRoom>(),
        Kind<omvira::SeaFish>(),
        Kind<omvira::StoryCharacter>(),
        Kind<omvira::StoryPoint>(),
        Kind<omvira::StoryStage>(),
        Kind<omvira::TowerSite>(),
        Kind<omvira::TrafficCar>(),
        Kind<omvira::VisionSimulator>(),
        Kind<omvira::WaterWatchGame>(),
    };
    // clang-format on
    return catalogue;
}

std::optional<Limits> ComponentFieldLimits(std::span<const std::string_view> keys) {
    // An object's own record, then its components, the component and the field.
    constexpr std::size_t FromEnd = 3;
    if (keys.size() <= FromEnd || (keys.front() != "objects" && keys.front() != "templates")) return std::nullopt;
    if (keys[keys.size() - FromEnd] != "components") return std::nullopt;
    const std::string_view name = keys[keys.size() - 2];
    const auto kind = std::ranges::find(ComponentCatalogue(), name, &ComponentKind::name);
    return kind == ComponentCatalogue().end() ? std::nullopt : kind->limitsOf(keys.back());
}

}  // namespace app
