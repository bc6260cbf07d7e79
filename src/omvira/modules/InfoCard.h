#pragma once

#include "engine/scene/Component.h"
#include "omvira/core/config/InfoLabelData.h"

namespace omvira {

class OmviraObject;
struct OmviraTheme;

/// Makes its object selectable, with a label to read while it is selected.
class InfoCard final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] const InfoLabelData& Info() const { return info; }
    /// Leaves a card that is already attached as it is.
    void SetInfo(std::string title, std::string body, bool showOnStart);

    /// Happens by itself before the first frame. Without a theme it takes the manager's. An object that is content
    /// already is left as it is.
    OmviraObject& Attach(const OmviraTheme* theme);

private:
    void Start() override { Attach(nullptr); }

    InfoLabelData info;
};

namespace InfoCardText {

std::string Title(const std::string& title, const std::string& objectName);

}  // namespace InfoCardText
}  // namespace omvira
