#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/math/Vector.h"

namespace app {

/// How the app is to run. An empty text is an option that was not given.
struct Options {
    std::string scene = "sandbox";  ///< a file, or the name of a shipped scene
    std::string arRoom;             ///< a room file, the name of a shipped room, or a recording's folder
    bool phone = false;
    std::string cameraClip;
    Vector2Int size{1280, 720};  ///< pixels
    std::string tour;
    bool headless = false;
    bool loopbackSound = false;  ///< for a test that listens to the mix
    std::string outFolder = ".";

    [[nodiscard]] bool IsMobile() const { return phone || !arRoom.empty(); }
};

}  // namespace app
