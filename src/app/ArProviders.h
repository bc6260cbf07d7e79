#pragma once

#include <memory>
#include <string>

#include "app/Prelude.h"
#include "ar/Forward.h"

namespace app {

class AssetLibrary;

/// What `--ar` stands for: a recording's folder is replayed, and a room file or a shipped room's name is simulated.
/// Throws a `FileError` for anything else, and for a bad file.
std::unique_ptr<ar::Provider> CreateArProvider(const std::string& pathOrName, AssetLibrary& assets);

}  // namespace app
