/*
 * Takes a noise from hidden but audible, through found, to fixed. `ResetSource` starts the cycle,
 * and `Reveal` and `Silence` each move it one step on.
 */
#include "omvira/modules/eco/quiet_city/NoiseSource.h"

#include "engine/authoring/Fields.h"
#include "engine/media/AudioSource.h"
#include "omvira/modules/eco/EcoProps.h"

namespace omvira {

void NoiseSource::ListFields(Fields& fields) {
    fields("sourceName", sourceName);
    fields("level", level, {0.0f, 200.0f});
    fields("fix", fix);
    fields("visual", visual);
    fields("sound", sound);
}

void NoiseSource::ResetSource() {
    isFound = false;
    isFixed = false;
    EcoProps::Show(visual, false);
    ShowPulses(true);
    // Both the source and its clip are optional; a noise without them still counts in the game.
    if (sound && sound->clip) {
        sound->loop = true;
        sound->Play();
    }
}

void NoiseSource::Reveal() {
    isFound = true;
    EcoProps::Show(visual, true);
}

void NoiseSource::Silence() {
    isFixed = true;
    if (sound) sound->Stop();
    ShowPulses(false);
}

void NoiseSource::ShowPulses(bool isShown) {
    if (!visual) return;
    // `ResetSource` hides the visual before it gets here, so inactive parts must be found too.
    for (Renderer* part : visual->GetComponentsInChildren<Renderer>(Lookup::IncludeInactive)) {
        if (part->Object().Name().starts_with("Pulse")) part->SetEnabled(isShown);
    }
}

}  // namespace omvira
