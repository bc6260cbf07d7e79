/*
 * Switches a room's glows and lamps together and remembers their state for the game to ask.
 */
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"

#include "engine/authoring/Fields.h"
#include "engine/render/Light.h"
#include "omvira/modules/eco/EcoProps.h"

namespace omvira {

void SchoolRoom::ListFields(Fields& fields) {
    fields("roomName", roomName);
    fields("occupied", occupied);
    fields("watts", watts, {0.0f, 1e6f});
    fields("glows", glows);
    fields("lamps", lamps);
    fields("person", person);
}

void SchoolRoom::SetLights(bool on) {
    areLightsOn = on;
    for (SceneObject* glow : glows) EcoProps::Show(glow, on);
    for (Light* lamp : lamps) {
        // An entry of the authored list may be empty.
        if (lamp) lamp->SetEnabled(on);
    }
    // Depends on `occupied` alone, so the person stays visible whatever the lights do.
    EcoProps::Show(person, occupied);
}

}  // namespace omvira
