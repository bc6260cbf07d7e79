/*
 * Replays recorded scans of real rooms through the surface map and compares the result with the
 * reference file in each recording's folder. Frames go from the recorded provider through the
 * phone into the map. The floor is judged at the end, the largest surface both when it was last
 * seen and at the end.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ar/recorded/RecordedProvider.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/ScanningPhone.h"
#include "support/TestData.h"

namespace omvira {
namespace {

constexpr float Tolerance = 0.02f;    ///< metres
constexpr float ScanReach = 10.0f;    ///< metres from the start; a scan adds nothing beyond, where poses have drifted
constexpr float SightRadius = 0.25f;  ///< metres around a surface's centre in which a point counts as seeing it

struct Surface {
    Vector3 center;
    float area = 0.0f;
};

// Empty when the reference lists no surfaces; of two equal areas the first stays.
std::optional<Surface> LargestSurfaceOf(const nlohmann::json& reference) {
    std::optional<Surface> largest;
    for (const nlohmann::json& surface : reference["surfaces"]) {
        if (largest && largest->area >= surface["area"]) continue;
        // Surface heights in the reference count from its floor, so floorZ is added to compare
        // them with the map. The two centre values are x and z.
        const float height = reference["floorZ"].get<float>() + surface["height"].get<float>();
        largest = {{surface["center"][0].get<float>(), height, surface["center"][1].get<float>()}, surface["area"]};
    }
    return largest;
}

bool Sees(const ScanFrame& frame, const Surface& surface) {
    for (int i = 0; i < frame.Count(); ++i) {
        if (frame.IsUpFacing(i) && Distance(frame.PointAt(i), surface.center) < SightRadius) return true;
    }
    return false;
}

float ErrorOfLevel(const RoomSurfaceMap& map, const Surface& surface) {
    const SurfaceLevel* level = map.NearestLevel(surface.center.y, Infinity);
    // NaN fails EXPECT_NEAR, so neither a missing or unusable level nor a surface that was never
    // seen can pass as a small error.
    return level && level->IsUsable() ? level->Height() - surface.center.y : NotANumber;
}

void ExpectMapOfRecording(const std::filesystem::path& folder) {
    const auto reference = nlohmann::json::parse(std::ifstream(folder / "reference.json"));
    const std::optional<Surface> surface = LargestSurfaceOf(reference);

    ar::RecordedProvider provider(folder);
    ScanningPhone phone(provider);
    RoomSurfaceMap map;
    phone.source.Begin();

    // Surfaces of about one height share a level, which follows the one that was seen last, drift and all.
    float errorAtLastSight = NotANumber;
    while (!provider.HasEnded()) {
        // A frame is left out when the step yields none or when the camera is more than 10 m from
        // the origin, measured without height.
        if (!phone.Step() || Length(XZ(phone.frame.Origin())) > ScanReach) continue;
        map.Integrate(phone.frame);
        if (surface && Sees(phone.frame, *surface)) errorAtLastSight = ErrorOfLevel(map, *surface);
    }

    const float floorError = map.Floor().Height() - reference["floorZ"].get<float>();
    fmt::print("{}: floor {:+.3f} m\n", folder.filename().string(), floorError);
    EXPECT_EQ(phone.source.Mapping(), MappingState::Verified);
    EXPECT_TRUE(map.Floor().IsTrusted());
    EXPECT_NEAR(floorError, 0.0f, Tolerance);
    if (!surface) return;

    fmt::print("  largest surface {:+.3f} m when last seen, {:+.3f} m at the end\n", errorAtLastSight,
               ErrorOfLevel(map, *surface));
    EXPECT_NEAR(errorAtLastSight, 0.0f, Tolerance);
    const SurfaceLevel* level = map.NearestLevel(surface->center.y, RoomSurfaceMap::LevelMergeDistance);
    // ASSERT leaves only this function, so the loop over the recordings goes on with the next one.
    ASSERT_TRUE(level && level->IsUsable());
    EXPECT_GT(level->ConfirmedArea(), 0.5f * surface->area);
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
    // A data folder without a single reference would otherwise pass with nothing checked.
    EXPECT_GT(recordings, 0);
}

}  // namespace
}  // namespace omvira
