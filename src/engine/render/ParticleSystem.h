#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Streaks that fall through a box which stands on its object's origin, as rain does. Where each one is follows from
/// the clock, so they cost nothing in a frame that is not drawn.
class ParticleSystem final : public Renderer {
public:
    void ListFields(Fields& fields) override;
    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds WorldBounds() const override;
    [[nodiscard]] bool IsSolid() const override { return false; }

    /// The first particles leave the top now. Nothing changes while it plays already.
    void Play();
    /// Those in the air finish their fall.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return stopTime == Infinity; }

    Vector3 size{2.0f};                    ///< of the box, metres
    Vector3 streak{0.005f, 0.1f, 0.005f};  ///< the size of one particle
    int count = 200;                       ///< in the air at once
    float fallSeconds = 0.6f;

private:
    float playTime = 0.0f;  ///< on the frame clock
    float stopTime = -Infinity;
};

}  // namespace engine
