/*
 * Keeps a home's lit windows in step with its sleep: `SetAsleep` stores the state and hides them,
 * or shows them again.
 */
#include "omvira/modules/eco/quiet_city/QuietHome.h"

#include "engine/authoring/Fields.h"
#include "omvira/modules/eco/EcoProps.h"

namespace omvira {

void QuietHome::ListFields(Fields& fields) {
    fields("windows", windows);
}

void QuietHome::SetAsleep(bool asleep) {
    isAsleep = asleep;
    for (SceneObject* window : windows) EcoProps::Show(window, !asleep);
}

}  // namespace omvira
