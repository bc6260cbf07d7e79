/*
 * Names the fields of a reference image and of the library for `Fields`; an image must have a
 * name.
 */
#include "ar/ImageLibrary.h"

#include "engine/authoring/Fields.h"

namespace ar {

void ReferenceImage::ListFields(Fields& fields) {
    fields.Require("name", name);
    fields("width", width, {0.0f, 100.0f});
}

void ImageLibrary::ListFields(Fields& fields) {
    fields("images", images);
}

}  // namespace ar
