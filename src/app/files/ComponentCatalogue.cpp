#include "app/files/ComponentCatalogue.h"

#include "engine/animation/Animator.h"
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

template <class T>
ComponentKind Kind() {
    return {ComponentName(typeid(T)), [](SceneObject& object) -> Component& { return object.GetOrAddComponent<T>(); }};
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

}  // namespace app
