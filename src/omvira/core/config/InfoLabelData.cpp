#include "omvira/core/config/InfoLabelData.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"

namespace omvira {

bool InfoLabelData::HasContent() const {
    return !IsBlank(title) || !IsBlank(body);
}

void InfoLabelData::ListFields(Fields& fields) {
    fields("title", title);
    fields("body", body);
    fields("showOnStart", showOnStart);
}

}  // namespace omvira
