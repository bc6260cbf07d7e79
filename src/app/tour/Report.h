#pragma once

#include <string>

namespace app {

class Application;

/// The app's state as JSON, in world space: what a tour's `report` step writes.
std::string StateReport(const Application& application);

}  // namespace app
