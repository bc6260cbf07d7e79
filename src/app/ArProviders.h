#pragma once

#include <memory>
#include <string>

#include "app/Prelude.h"
#include "ar/Forward.h"

namespace omvira {
struct OmviraConfig;
}

namespace app {

class AssetLibrary;

/// What `--ar` stands for: a recording's folder is replayed, and a room file or a shipped room's name is simulated.
/// A room that hangs no poster for one of the lesson's image targets is told of in the log, with how to hang one.
/// Throws a `FileError` for anything else, and for a bad file.
std::unique_ptr<ar::Provider> CreateArProvider(const std::string& pathOrName, const std::string& scenePath,
                                               const omvira::OmviraConfig& lesson, AssetLibrary& assets);

}  // namespace app
