#pragma once

#include <string>
#include <vector>

#include "ar/Prelude.h"
#include "engine/Forward.h"

namespace ar {

/// A printed image to look out for.
struct ReferenceImage {
    std::string name;
    float width = 0.0f;  ///< metres as printed; 0 leaves it to the phone's estimate

    void ListFields(Fields& fields);
    bool operator==(const ReferenceImage&) const = default;
};

struct ImageLibrary {
    std::vector<ReferenceImage> images;

    void ListFields(Fields& fields);
    bool operator==(const ImageLibrary&) const = default;
};

}  // namespace ar
