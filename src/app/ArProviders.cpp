#include "app/ArProviders.h"

#include <filesystem>

#include "app/Locations.h"
#include "app/files/AssetLibrary.h"
#include "ar/recorded/RecordedProvider.h"
#include "ar/simulated/SimulatedPhone.h"

namespace app {

std::unique_ptr<ar::Provider> CreateArProvider(const std::string& pathOrName, AssetLibrary& assets) {
    std::error_code error;
    if (std::filesystem::is_directory(pathOrName, error)) return std::make_unique<ar::RecordedProvider>(pathOrName);

    ar::Room room;
    assets.ReadRecord(Locations::RoomFile(pathOrName), room);
    return std::make_unique<ar::SimulatedPhone>(std::move(room));
}

}  // namespace app
