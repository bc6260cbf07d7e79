#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace omvira {

/// A house whose lights go out when the people in it can sleep.
class QuietHome final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] bool Asleep() const { return isAsleep; }
    void SetAsleep(bool asleep);

private:
    std::vector<Ref<SceneObject>> windows;  ///< the lit ones
    bool isAsleep = false;
};

}  // namespace omvira
