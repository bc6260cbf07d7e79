/*
 * Settles the name of a placeable and lists its fields, with the scale bound to the limits that
 * the validator checks.
 */
#include "omvira/core/config/PlaceableItem.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "omvira/core/config/ConfigValidator.h"

namespace omvira {

std::string PlaceableItem::ResolvedName() const {
    if (!IsBlank(displayName)) return Trimmed(displayName);
    // Empty when there is no prefab either; the validator's search for duplicates passes over such
    // names.
    return prefab ? prefab->name : "";
}

void PlaceableItem::ListFields(Fields& fields) {
    fields.ShownText("displayName", displayName, TextMarkup::None);
    fields("prefab", prefab);
    fields("icon", icon);
    fields("defaultScale", defaultScale, ConfigValidator::Scales);
    fields("info", info);
    fields("placeOn", placeOn);
}

}  // namespace omvira
