#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "omvira/Prelude.h"

namespace omvira {

struct OmviraTheme;

/// Materials that belong to the caller, who may change them. None where neither the theme nor the shaders have one.
namespace ThemeMaterials {

/// A copy of `source`, or without it a new material of the named shader.
MaterialPtr CopyOrCreate(const MaterialPtr& source, std::string_view shaderName);

/// The same, and warns when there is none.
MaterialPtr CopyOrWarn(const MaterialPtr& source, std::string_view shaderName);

/// One colour, unlit and without a picture.
MaterialPtr Plain(const OmviraTheme* theme, const Color& color);

}  // namespace ThemeMaterials
}  // namespace omvira
