#pragma once

namespace omvira {

enum class FloorState {
    Unknown,
    Candidate,  ///< a level is chosen, but not yet trusted
    Trusted,
};

}  // namespace omvira
