/*
 * Holds the rules for a single step: whether it can run, how long it must last and how it is read
 * from authored data. The runner asks IsPlayable before it starts a step and MinimumSeconds while
 * the step is acting. ListFields fills the step in and checks its animation trigger against the
 * character's animator.
 */
#include "omvira/modules/story/StoryStep.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/authoring/Fields.h"
#include "engine/core/Strings.h"
#include "engine/media/AudioClip.h"
#include "omvira/modules/story/StoryCharacter.h"
#include "omvira/modules/story/StoryPoint.h"

namespace omvira {

bool StoryStep::IsPlayable() const {
    switch (action) {
        case StoryAction::Show:
        case StoryAction::Hide: return target;
        case StoryAction::WalkTo: return character && point;
        case StoryAction::Wait: return true;
        // Say, TurnToUser and PlayAnimation need only their character; a missing text or trigger
        // does not make them unplayable.
        default: return character;
    }
}

float StoryStep::MinimumSeconds() const {
    switch (action) {
        // A line with seconds 0 and 40 characters lasts 1.5 + 40 * 0.05 = 3.5 seconds; with
        // seconds 2 it lasts 2, however long the text.
        case StoryAction::Say: return seconds > 0.0f ? seconds : StoryTiming::ReadingSeconds(text);
        case StoryAction::PlayAnimation:
        case StoryAction::Wait: return seconds;
        // Walks and turns end when the character stops moving, and Show and Hide take effect at
        // once, so none needs a least time.
        default: return 0.0f;
    }
}

void StoryStep::ListFields(Fields& fields) {
    fields("character", character);
    fields("action", action);
    fields.ShownText("text", text, TextMarkup::Rich);
    fields("audio", audio);
    fields("point", point);
    // Looked up by hand because the check needs the authored value itself to refuse it. The check
    // also uses action and character, so both must be read before this.
    if (AuthoredValue* value = fields.Find("animationTrigger")) {
        animationTrigger = value->AsText();
        RefuseUnmappedTrigger(*value);
    }
    fields("seconds", seconds, {.min = 0.0f});
    fields("advance", advance);
    fields("nearMeters", nearMeters, {.min = 0.3f});
    fields("target", target);
}

/// A trigger that the character's animator does not map would play nothing. Every animator has been read by now.
void StoryStep::RefuseUnmappedTrigger(AuthoredValue& value) const {
    const Animator* animator =
        action == StoryAction::PlayAnimation && character ? character->TriggeredAnimator() : nullptr;
    // Nothing can be checked without an animator, and a blank trigger is accepted.
    if (!animator || IsBlank(animationTrigger)) return;

    std::vector<std::string_view> mapped;
    for (const Animator::Rule& rule : animator->triggers) mapped.emplace_back(rule.parameter);
    if (std::find(mapped.begin(), mapped.end(), Trimmed(animationTrigger)) != mapped.end()) return;
    const std::string owner = character->Object().Name();
    if (mapped.empty()) value.Refuse(fmt::format("a trigger of the animator of \"{}\", which maps none", owner));
    value.Refuse(fmt::format("one of {} (the triggers that the animator of \"{}\" maps)", QuotedList(mapped), owner));
}

float StoryTiming::ReadingSeconds(std::string_view text) {
    constexpr float BaseSeconds = 1.5f;
    constexpr float SecondsPerCharacter = 0.05f;
    constexpr float MaxSeconds = 8.0f;
    // The cap is reached at 130 characters: 1.5 + 130 * 0.05 = 8 seconds.
    return std::min(MaxSeconds, BaseSeconds + SecondsPerCharacter * static_cast<float>(CharacterCount(text)));
}

}  // namespace omvira
