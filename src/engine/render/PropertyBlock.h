#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

using PropertyValue = std::variant<float, Vector4, Color, TexturePtr>;

/// Shader properties by name: a shader's defaults, a material's values, or what one renderer overrides.
class PropertyBlock {
public:
    struct Entry {
        std::string name;
        PropertyValue value;
    };

    void Set(std::string_view name, PropertyValue value);
    void Clear() { entries.clear(); }

    [[nodiscard]] const PropertyValue* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// The properties that most shaders have.
namespace Property {
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view BaseMap = "_BaseMap";
inline constexpr std::string_view BaseMapTiling = "_BaseMap_ST";  ///< scale in x and y, then offset in x and y
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view Fog = "_Fog";  ///< 0 keeps the scene's fog off a material
}  // namespace Property

}  // namespace engine
