/*
 * Derives an image target's name and printed size, with the texture filling in what the author
 * left out, and lists its fields.
 */
#include "omvira/core/config/ImageTargetItem.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "omvira/core/config/ConfigValidator.h"

namespace omvira {

std::string ImageTargetItem::ResolvedName() const {
    if (!IsBlank(name)) return Trimmed(name);
    return texture ? texture->Name() : "";
}

Vector2 ImageTargetItem::PhysicalSize() const {
    // A texture of zero width would make the division below fail, so it counts as none.
    if (!texture || texture->Width() == 0) return {widthMeters, widthMeters};
    // Height follows the pixel ratio: 0.2 m at 800 x 1200 pixels gives 0.3 m.
    return {widthMeters, widthMeters * static_cast<float>(texture->Height()) / static_cast<float>(texture->Width())};
}

void ImageTargetItem::ListFields(Fields& fields) {
    fields("name", name);
    fields("texture", texture);
    fields("widthMeters", widthMeters, ConfigValidator::PrintedWidths);
    fields("prefab", prefab);
    fields("info", info);
    fields("media", media);
    fields("routeStop", routeStop);
}

}  // namespace omvira
