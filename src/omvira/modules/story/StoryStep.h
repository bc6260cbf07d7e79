#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "omvira/Prelude.h"

namespace engine {
struct AudioClip;
}

namespace omvira {

class StoryCharacter;
class StoryPoint;

enum class StoryAction { Say, WalkTo, TurnToUser, PlayAnimation, Wait, Show, Hide };
constexpr auto NamesOf(StoryAction) {
    return Names("Say", "WalkTo", "TurnToUser", "PlayAnimation", "Wait", "Show", "Hide");
}

/// What ends a step once its action is done.
enum class StoryAdvance { Auto, Tap, UserNear };
constexpr auto NamesOf(StoryAdvance) {
    return Names("Auto", "Tap", "UserNear");
}

struct StoryStep {
    /// It has the character, point or target that its action needs.
    [[nodiscard]] bool IsPlayable() const;

    /// The least time that it runs.
    [[nodiscard]] float MinimumSeconds() const;

    void ListFields(Fields& fields);

    Ref<StoryCharacter> character;
    StoryAction action = StoryAction::Say;
    std::string text;
    std::shared_ptr<AudioClip> audio;
    Ref<StoryPoint> point;
    std::string animationTrigger;
    float seconds = 0.0f;  ///< 0 gives a line its reading time
    StoryAdvance advance = StoryAdvance::Auto;
    float nearMeters = 1.5f;
    Ref<SceneObject> target;

private:
    void RefuseUnmappedTrigger(AuthoredValue& value) const;
};

namespace StoryTiming {

float ReadingSeconds(std::string_view text);

}  // namespace StoryTiming
}  // namespace omvira
