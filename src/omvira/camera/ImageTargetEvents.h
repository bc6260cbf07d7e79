#pragma once

#include "engine/core/Event.h"
#include "omvira/Prelude.h"

namespace omvira {

struct ImageTargetItem;
class OmviraObject;

/// Where AR tracking, the webcam recognition and the desktop simulation all report their images.
namespace ImageTargetEvents {

/// An image has come into view. The item is the configuration's own; the content may be none.
inline Event<const ImageTargetItem&, OmviraObject*> Found;

/// Nothing happens for a missing item.
inline void RaiseFound(const ImageTargetItem* item, OmviraObject* content) {
    if (item) Found.Raise(*item, content);
}

/// Drops every handler.
inline void Reset() {
    Found.Clear();
}

}  // namespace ImageTargetEvents
}  // namespace omvira
