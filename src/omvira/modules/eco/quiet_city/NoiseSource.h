#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "omvira/Prelude.h"

namespace engine {
class AudioSource;
}

namespace omvira {

/// Something that keeps the street awake. It is heard from the start, and seen once it has been found.
class NoiseSource final : public Component {
public:
    void ListFields(Fields& fields) override;

    [[nodiscard]] const std::string& SourceName() const { return sourceName; }
    /// dB at one metre.
    [[nodiscard]] float Level() const { return level; }
    /// What the player is told on dealing with it.
    [[nodiscard]] const std::string& Fix() const { return fix; }

    [[nodiscard]] bool Found() const { return isFound; }
    [[nodiscard]] bool Fixed() const { return isFixed; }

    void ResetSource();
    void Reveal();
    void Silence();

private:
    void ShowPulses(bool isShown);

    std::string sourceName = "Noise";
    float level = 90.0f;
    std::string fix = "Fixed.";
    Ref<SceneObject> visual;  ///< its parts whose names start with "Pulse" picture the noise
    Ref<AudioSource> sound;

    bool isFound = false;
    bool isFixed = false;
};

}  // namespace omvira
