#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A room of the light hunter's school, with its lights and whoever still works there.
class SchoolRoom final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] const std::string& RoomName() const { return roomName; }
    [[nodiscard]] bool Occupied() const { return occupied; }
    [[nodiscard]] float Watts() const { return watts; }
    [[nodiscard]] bool LightsOn() const { return areLightsOn; }

    void SetLights(bool on);

private:
    std::string roomName = "Room";
    bool occupied = false;
    float watts = 640.0f;
    std::vector<Ref<SceneObject>> glows;  ///< shown while the lights are on
    std::vector<Ref<Light>> lamps;
    Ref<SceneObject> person;

    bool areLightsOn = false;
};

}  // namespace omvira
