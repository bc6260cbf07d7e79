/*
 * Fills and reads the entries of a scene's filter list, falling back on the filter's own
 * description where an entry has none.
 */
#include "omvira/modules/vision/VisionFilterEntry.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"

namespace omvira {

std::vector<VisionFilterEntry> VisionFilterEntry::Defaults() {
    std::vector<VisionFilterEntry> entries;
    // Only the kind is set; the entry stays offered, with a blank description.
    for (const VisionFilterKind kind : VisionFilter::All) entries.push_back({.kind = kind});
    return entries;
}

std::string VisionFilterEntry::Description() const {
    return TrimmedOr(description, VisionFilter::Description(kind));
}

void VisionFilterEntry::ListFields(Fields& fields) {
    fields("kind", kind);
    fields("offered", offered);
    fields.ShownText("description", description, TextMarkup::None);
}

}  // namespace omvira
