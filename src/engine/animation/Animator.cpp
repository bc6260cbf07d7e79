/*
 * Chooses a clip from parameters and triggers and poses the model's nodes with it. Each `Animate`
 * first settles what plays, then moves the clock on, and then `ShowPose` builds every node's pose
 * from rest, clip and fade. `SetTrigger` changes the playback at once, while loop parameters are
 * only looked up at the next `Animate`. The pose last shown is kept for each node, because the
 * next fade starts from it.
 */
#include "engine/animation/Animator.h"

#include "engine/authoring/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

void Animator::SetModel(Clips modelClips, const std::vector<SceneObject*>& animatedNodes) {
    // `playing.clip` points into the old clips, so it is let go before they are replaced.
    playing = {};
    clips = std::move(modelClips);
    nodes.clear();
    for (SceneObject* object : animatedNodes) {
        const NodePose rest = object ? NodePose{object->LocalPose(), object->LocalScale()} : NodePose();
        // A missing object still gets an entry, because channels find their node by its index in
        // this list.
        nodes.push_back({object, rest, rest, rest});
    }
}

void Animator::ListFields(Fields& fields) {
    if (AuthoredValue* value = fields.Find("idle")) idle = ReadClip(*value);
    ReadRules(fields, "loops", loops);
    ReadRules(fields, "triggers", triggers);
    fields("fadeSeconds", fadeSeconds, {0.0f, 10.0f});
}

std::size_t Animator::ReadClip(AuthoredValue& value) const {
    // `Refuse` throws, so the choice below has at least one word to offer.
    if (!ClipAt(0)) value.Refuse("a clip of this object's model, which has none");
    std::vector<std::string_view> names;
    for (const AnimationClip& clip : *clips) names.emplace_back(clip.name);
    return value.AsChoice(names);
}

void Animator::ReadRules(Fields& fields, std::string_view name, std::vector<Rule>& rules) const {
    AuthoredValue* list = fields.Find(name);
    if (!list) return;
    rules.clear();
    list->AsList([&](AuthoredValue& entry) {
        entry.AsRecord([&](Fields& ruleFields) {
            // Fields that the entry leaves out keep the rule's defaults: above 0.5, so that a bool
            // set to true turns the loop on, and speed 1.
            Rule& rule = rules.emplace_back();
            ruleFields.Require("parameter", rule.parameter);
            rule.clip = ReadClip(ruleFields.Get("clip"));
            ruleFields("above", rule.above);
            ruleFields("speed", rule.speed, {0.01f, 100.0f});
        });
    });
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters[std::string(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto known = parameters.find(parameter);
    return known == parameters.end() ? 0.0f : known->second;
}

void Animator::SetTrigger(std::string_view parameter) {
    for (const Rule& rule : triggers) {
        // The first rule that matches wins, and it interrupts whatever plays, even the same clip.
        if (rule.parameter == parameter) return FadeTo({ClipAt(rule.clip), rule.speed, true});
    }
}

std::string Animator::CurrentClip() const {
    return playing.clip ? playing.clip->name : std::string();
}

const AnimationClip* Animator::ClipAt(std::optional<std::size_t> index) const {
    return clips && index && *index < clips->size() ? &(*clips)[*index] : nullptr;
}

Animator::Playback Animator::WantedLoop() const {
    // The order of the rules is their priority. With "above 1.2: Run" listed before "above 0.05:
    // Walk", a Speed of 2 runs and a Speed of 1 walks; in the reverse order it would never run.
    for (const Rule& rule : loops) {
        if (GetFloat(rule.parameter) > rule.above) return {ClipAt(rule.clip), rule.speed};
    }
    const bool isUnauthored = !idle && loops.empty() && triggers.empty();
    return {isUnauthored ? ClipAt(0) : ClipAt(idle)};
}

/// Starts from the pose that is shown, so that a change in the middle of a fade does not jump.
void Animator::FadeTo(const Playback& next) {
    playing = next;
    sinceChange = 0.0f;
    for (Node& node : nodes) node.fadeStart = node.shown;
}

void Animator::Animate() {
    // A triggered clip holds off the loops until its time reaches its duration.
    const bool isBusy = playing.isOnce && playing.clip && playing.seconds < playing.clip->Duration();
    if (!isBusy) {
        const Playback wanted = WantedLoop();
        // A finished trigger hands over even if the loop uses the same clip, since it must stop
        // counting as played once. Two loop rules that share a clip only change the speed, without
        // a restart.
        if (playing.isOnce || wanted.clip != playing.clip) FadeTo(wanted);
        playing.speed = wanted.speed;
    }

    sinceChange += Time::Delta();
    playing.seconds += Time::Delta() * playing.speed;
    const float duration = playing.clip ? playing.clip->Duration() : 0.0f;
    // Only loops wrap around. A triggered clip may run past its end, where its last keys hold,
    // until the next `Animate` replaces it.
    if (!playing.isOnce && duration > 0.0f) playing.seconds = Repeat(playing.seconds, duration);
    ShowPose();
}

void Animator::ShowPose() {
    // Parts that the clip has no channel for thus return to rest, instead of keeping what an
    // earlier clip left.
    for (Node& node : nodes) node.shown = node.rest;
    if (playing.clip) {
        for (const auto& channel : playing.clip->channels) channel.Apply(playing.seconds, nodes.at(channel.node).shown);
    }
    for (Node& node : nodes) {
        // The strict comparison also keeps a `fadeSeconds` of 0 from being divided by. With 0.2, a
        // pose 0.05 seconds after the change is a quarter new.
        if (sinceChange < fadeSeconds) node.shown = Blend(node.fadeStart, node.shown, sinceChange / fadeSeconds);
        if (!node.object) continue;
        node.object->SetLocalPose(node.shown.pose);
        node.object->SetLocalScale(node.shown.scale);
    }
}

}  // namespace engine
