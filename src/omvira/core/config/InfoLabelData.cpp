/*
 * Tells whether a label has anything to say and lists its fields, title and body as shown text
 * with rich markup.
 */
#include "omvira/core/config/InfoLabelData.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"

namespace omvira {

bool InfoLabelData::HasContent() const {
    return !IsBlank(title) || !IsBlank(body);
}

void InfoLabelData::ListFields(Fields& fields) {
    fields.ShownText("title", title, TextMarkup::Rich);
    fields.ShownText("body", body, TextMarkup::Rich);
    fields("showOnStart", showOnStart);
}

}  // namespace omvira
