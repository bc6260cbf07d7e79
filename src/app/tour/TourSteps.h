#pragma once

#include <functional>

namespace app {

class TourLine;
class TourPlayer;

/// Plays one step. It fails by throwing a `std::runtime_error` that says why.
using TourAction = std::function<void(TourPlayer&)>;

/// Reads a whole line that is not empty.
TourAction ParseStep(TourLine& line);

}  // namespace app
