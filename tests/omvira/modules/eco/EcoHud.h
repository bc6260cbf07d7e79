#pragma once

class TestApp;

/// What the HUD of every eco game must show, at any point of a round and at any screen size.
namespace omvira::EcoHud {

/// No panel lies over another, off the screen or under the HUD's own bars, nothing sticks out of its panel, and no
/// label without text draws its plate.
void ExpectTidy(TestApp& app);

/// Disabling the game leaves no trace of it, and enabling it brings back the same HUD and fog. No frame runs.
void ExpectSameAfterReenable(TestApp& app);

}  // namespace omvira::EcoHud
