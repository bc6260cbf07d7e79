#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a model's clips as its parameters ask, with a cross-fade at each change. In a scene file:
///
///     { "idle": "Survey",
///       "loops": [ { "parameter": "Speed", "above": 1.2, "clip": "Run" },
///                  { "parameter": "Speed", "above": 0.05, "clip": "Walk" },
///                  { "parameter": "Talk", "clip": "Chat" } ],
///       "triggers": [ { "parameter": "Wave", "clip": "Greeting" } ] }
///
/// A trigger plays its clip once. Otherwise the first loop whose parameter is on plays, or else the idle clip.
/// With none of the three authored, the model's first clip loops.
class Animator final : public Component {
public:
    using Clips = std::shared_ptr<const std::vector<AnimationClip>>;

    /// A clip, and the parameter that calls for it.
    struct Rule {
        std::string parameter;
        std::size_t clip = 0;
        float above = 0.5f;  ///< a loop is on while its parameter exceeds this; a bool counts as 0 or 1
        float speed = 1.0f;  ///< how fast the clip plays
    };

    /// The clips' channels count `animatedNodes`, whose present transforms are taken as the pose at rest.
    /// An entry that is none is left alone.
    void SetModel(Clips modelClips, const std::vector<SceneObject*>& animatedNodes);

    void ListFields(Fields& fields) override;

    /// A parameter that no rule names changes nothing.
    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view parameter);

    /// What was set last; 0 or false before that.
    [[nodiscard]] float GetFloat(std::string_view parameter) const;
    [[nodiscard]] bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0.0f; }

    /// Empty while the model is at rest.
    [[nodiscard]] std::string CurrentClip() const;

    std::optional<std::size_t> idle;
    std::vector<Rule> loops;
    std::vector<Rule> triggers;
    float fadeSeconds = 0.2f;

private:
    struct Node {
        Ref<SceneObject> object;
        NodePose rest;
        NodePose shown;
        NodePose fadeStart;
    };

    struct Playback {
        const AnimationClip* clip = nullptr;
        float speed = 1.0f;
        bool isOnce = false;
        float seconds = 0.0f;
    };

    void Animate() override;

    [[nodiscard]] std::size_t ReadClip(AuthoredValue& value) const;
    void ReadRules(Fields& fields, std::string_view name, std::vector<Rule>& rules) const;
    [[nodiscard]] const AnimationClip* ClipAt(std::optional<std::size_t> index) const;
    [[nodiscard]] Playback WantedLoop() const;
    void FadeTo(const Playback& next);
    void ShowPose();

    Clips clips;
    std::vector<Node> nodes;
    std::map<std::string, float, std::less<>> parameters;
    Playback playing;
    float sinceChange = Infinity;  ///< seconds
};

}  // namespace engine
