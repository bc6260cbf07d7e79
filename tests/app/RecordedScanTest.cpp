/*
 * Replays recorded scans through the app, pressing the same buttons as a user, and compares the
 * room model with the measurements in each recording's reference.json. The scan's result is read
 * from the JSON that StateReport gives, where heights are compared in world coordinates. The tests
 * are skipped where the recordings are not installed.
 */
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/tour/Report.h"
#include "omvira/scanner/RoomScanText.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/TestApp.h"
#include "support/TestData.h"

namespace app {
namespace {

using nlohmann::json;

constexpr double Tolerance = 0.02;  ///< metres

struct Recording {
    const char* folder;
    // Whether the recording makes the scanner tell, exactly once, that it went too far.
    bool leadsTooFar;
};

// googletest finds this by its name and prints the folder for a parameter, instead of its raw
// bytes.
void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.folder;
}

void ExpectLevelAtLargestSurface(const json& levels, const json& reference) {
    const json& surfaces = reference["surfaces"];
    if (surfaces.empty()) return;
    const json& largest = *std::max_element(surfaces.begin(), surfaces.end(),
                                            [](const json& a, const json& b) { return a["area"] < b["area"]; });
    // The reference gives surface heights above its floor, so the floor's own height is added.
    const double height = reference["floorZ"].get<double>() + largest["height"].get<double>();

    const auto error = [&](const json& level) { return level["height"].get<double>() - height; };
    const json& nearest = *std::min_element(levels.begin(), levels.end(), [&](const json& a, const json& b) {
        return std::abs(error(a)) < std::abs(error(b));
    });
    fmt::print("largest surface {:+.3f} m\n", error(nearest));
    EXPECT_NEAR(error(nearest), 0.0, Tolerance);
    // Guards against a small patch that merely happens to lie at the right height.
    EXPECT_GT(nearest["area"].get<double>(), 0.5 * largest["area"].get<double>());
}

class RecordedScan : public testing::TestWithParam<Recording> {};

INSTANTIATE_TEST_SUITE_P(, RecordedScan,
                         testing::Values(Recording{"office-lounge", false}, Recording{"home-kitchen-a", false},
                                         Recording{"corridor", true}));

TEST_P(RecordedScan, GivesTheFloorAndTheLargestSurfaceFromTheHudsButtons) {
    SKIP_WITHOUT_TEST_DATA();
    const std::string folder = TestDataPath("recordings/") + GetParam().folder;
    TestApp app("{}", {.ar = folder});
    int tooFarToasts = 0;
    app.Play("wait 0.2\npress \"Scan Room\"");
    // Subscribed only after the scan has begun, and counts a notice only if it is also on the
    // screen.
    const Subscription notices = app.Find<omvira::RoomScanner>().Notification.Subscribe([&](const std::string& text) {
        if (text == omvira::RoomScanText::TooFar && app.Shows(text)) ++tooFarToasts;
    });
    app.Play("wait end\npress \"Finish Scan\"\nexpect \"Scan finished:\"");
    EXPECT_EQ(tooFarToasts, GetParam().leadsTooFar ? 1 : 0);

    const json reference = json::parse(std::ifstream(folder + "/reference.json"));
    const json room = json::parse(StateReport(app.Application()))["room"];
    ASSERT_TRUE(room.is_object());
    const double floorError = room["floorHeight"].get<double>() - reference["floorZ"].get<double>();
    fmt::print("floor {:+.3f} m\n", floorError);
    EXPECT_NEAR(floorError, 0.0, Tolerance);
    ExpectLevelAtLargestSurface(room["levels"], reference);
}

}  // namespace
}  // namespace app
