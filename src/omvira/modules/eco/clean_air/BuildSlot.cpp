/*
 * Keeps what stands on a plot and shows the matching model.
 */
#include "omvira/modules/eco/clean_air/BuildSlot.h"

#include "engine/authoring/Fields.h"
#include "omvira/modules/eco/EcoProps.h"

namespace omvira {

void BuildSlot::ListFields(Fields& fields) {
    fields("roadside", roadside);
    fields("marker", marker);
    fields("tree", tree);
    fields("bikeLane", bikeLane);
    fields("busStop", busStop);
}

// Replaces whatever stood here: each part is switched on or off anew, and None brings the marker
// back. Parts that the scene leaves out are skipped.
void BuildSlot::Build(CityBuild build) {
    built = build;
    EcoProps::Show(marker, build == CityBuild::None);
    EcoProps::Show(tree, build == CityBuild::Tree);
    EcoProps::Show(bikeLane, build == CityBuild::BikeLane);
    EcoProps::Show(busStop, build == CityBuild::BusStop);
}

}  // namespace omvira
