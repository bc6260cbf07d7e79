#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ar/recorded/RecordedProvider.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/ScanningPhone.h"
#include "support/TestData.h"

namespace omvira {
namespace {

constexpr float Tolerance = 0.02f;  ///< metres

void ExpectLevelAtLargestSurface(const RoomSurfaceMap& map, const nlohmann::json& reference) {
    const nlohmann::json& surfaces = reference["surfaces"];
    if (surfaces.empty()) return;
    const auto isSmaller = [](const auto& a, const auto& b) { return a["area"] < b["area"]; };
    const nlohmann::json& largest = *std::max_element(surfaces.begin(), surfaces.end(), isSmaller);
    const float height = reference["floorZ"].get<float>() + largest["height"].get<float>();

    const SurfaceLevel* level = map.NearestLevel(height, Infinity);
    ASSERT_TRUE(level && level->IsUsable());
    EXPECT_NEAR(level->Height(), height, Tolerance) << largest["what"];
    EXPECT_GT(level->ConfirmedArea(), 0.5f * largest["area"].get<float>());
    std::printf("SURF %f area %f\n", level->Height() - height, level->ConfirmedArea());
}

void ExpectMapOfRecording(const std::filesystem::path& folder) {
    ar::RecordedProvider provider(folder);
    ScanningPhone phone(provider);
    RoomSurfaceMap map;
    phone.source.Begin();
    while (!provider.HasEnded()) {
        if (phone.Step()) map.Integrate(phone.frame);
    }

    const auto reference = nlohmann::json::parse(std::ifstream(folder / "reference.json"));
    EXPECT_EQ(phone.source.Mapping(), MappingState::Verified);
    EXPECT_TRUE(map.Floor().IsTrusted());
    EXPECT_NEAR(map.Floor().Height(), reference["floorZ"].get<float>(), Tolerance);
    std::printf("FLOOR %s %f frames %d\n", folder.c_str(), map.Floor().Height() - reference["floorZ"].get<float>(),
                map.FramesIntegrated());
    ExpectLevelAtLargestSurface(map, reference);
}

TEST(RealRooms, EveryRecordingGivesItsFloorAndItsLargestSurface) {
    SKIP_WITHOUT_TEST_DATA();
    int recordings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataPath("recordings"))) {
        if (!std::filesystem::exists(entry.path() / "reference.json")) continue;
        SCOPED_TRACE(entry.path().filename());
        ExpectMapOfRecording(entry.path());
        ++recordings;
    }
    EXPECT_GT(recordings, 0);
}

}  // namespace
}  // namespace omvira
