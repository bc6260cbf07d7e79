/*
 * Switches a site between its marker and its tower, showing one and hiding the other.
 */
#include "omvira/modules/eco/heat_scout/TowerSite.h"

#include "engine/authoring/Fields.h"
#include "omvira/modules/eco/EcoProps.h"

namespace omvira {

void TowerSite::ListFields(Fields& fields) {
    fields("marker", marker);
    fields("tower", tower);
    fields("radius", radius, {0.0f, 100.0f});
}

void TowerSite::SetBuilt(bool built) {
    // Flag and visuals change together, so they cannot disagree afterwards.
    isBuilt = built;
    EcoProps::Show(marker, !built);
    EcoProps::Show(tower, built);
}

}  // namespace omvira
