#pragma once

#include <string>

#include "engine/Forward.h"
#include "omvira/Prelude.h"

namespace omvira {

/// What a floating label says.
struct InfoLabelData {
    std::string title;
    std::string body;
    bool showOnStart = false;

    /// The title or the body is not blank.
    [[nodiscard]] bool HasContent() const;

    void ListFields(Fields& fields);
};

}  // namespace omvira
