/*
 * Lists the media fields, with the volume as authored and without limits, since Volume() clamps it
 * on reading.
 */
#include "omvira/core/config/PosterMedia.h"

#include "engine/authoring/Fields.h"
#include "engine/media/AudioClip.h"
#include "engine/media/VideoClip.h"

namespace omvira {

void PosterMedia::ListFields(Fields& fields) {
    fields("video", video);
    fields("audio", audio);
    fields("loop", loop);
    fields("volume", volume);
}

}  // namespace omvira
