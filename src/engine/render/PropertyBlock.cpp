/*
 * Keeps properties in a flat list that is searched from the front; setting a known name replaces
 * its value in place, so names stay unique.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {

void PropertyBlock::Set(std::string_view name, PropertyValue value) {
    for (Entry& entry : entries) {
        if (entry.name != name) continue;
        entry.value = std::move(value);
        return;
    }
    entries.push_back({std::string(name), std::move(value)});
}

// The pointer lasts until a `Set` adds a name or `Clear` empties the list.
const PropertyValue* PropertyBlock::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

}  // namespace engine
