/*
 * Turns a plain object into selectable content with an info label. The stored texts are read once,
 * when Attach hands them to the factory, so SetInfo has to come before that.
 */
#include "omvira/modules/InfoCard.h"

#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/OmviraObjectFactory.h"
#include "omvira/core/OmviraManager.h"

namespace omvira {

void InfoCard::ListFields(Fields& fields) {
    fields("info", info);
}

void InfoCard::SetInfo(std::string title, std::string body, bool showOnStart) {
    info = {std::move(title), std::move(body), showOnStart};
}

OmviraObject& InfoCard::Attach(const OmviraTheme* theme) {
    if (auto* content = Object().GetComponent<OmviraObject>()) return *content;

    const OmviraManager* manager = Scene::Current().Find<OmviraManager>();
    // A theme passed in wins over the manager's. With neither, the factory receives null.
    if (!theme && manager) theme = manager->Theme();
    return OmviraObjectFactory::AttachInfoCard(Object(), InfoCardText::Title(info.title, Object().Name()), info, theme);
}

// The object's name stands in for a title that is left blank.
std::string InfoCardText::Title(const std::string& title, const std::string& objectName) {
    return TrimmedOr(title, Trimmed(objectName));
}

}  // namespace omvira
