#pragma once

namespace engine {

/// Perlin's gradient noise in 0…1: it wanders smoothly, with about one rise or fall in each unit.
float SmoothNoise(float x, float y);

}  // namespace engine
