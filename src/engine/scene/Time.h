#pragma once

/// The frame clock of the current scene, in seconds. It stands still within a frame.
namespace engine::Time {

/// Since the scene began, unscaled.
float Now();
double PreciseNow();

/// The step by which things move in this frame: its length, but at most a third of a second.
float Delta();

/// The frame's true length.
float UnscaledDelta();

}  // namespace engine::Time
