// docs/testing.md tells how to run these at length.

#include <algorithm>
#include <cstdlib>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/Locations.h"
#include "app/monkey/Holdings.h"
#include "app/monkey/Monkey.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "platform/gl/GlGraphics.h"
#include "support/Media.h"
#include "support/TestApp.h"

namespace app {
namespace {

constexpr int DefaultSeconds = 25;
constexpr int DefaultSeed = 1;

/// A run is cut into stretches of about this many seconds, and the holdings are counted after each.
constexpr int StretchSeconds = 90;
/// With fewer than this, a run is still making things for their first use when it ends.
constexpr std::size_t StretchesToLevel = 16;

struct Playground {
    std::string name;
    std::string scene;
    TestAppOptions device;
};

void PrintTo(const Playground& playground, std::ostream* out) {
    *out << playground.name;
}

std::vector<Playground> Playgrounds() {
    std::vector<Playground> playgrounds;
    for (const std::string& scene : Locations::ShippedScenes()) {
        std::string name = scene;
        std::ranges::replace(name, '-', '_');
        const std::string camera = scene == "sandbox" ? TestClip("counter.mp4") : "";
        playgrounds.push_back({name + "_desktop", scene, {.camera = camera, .size = Monkey::UsualSize}});
        playgrounds.push_back({name + "_phone", scene, {.phone = true, .camera = camera, .size = Monkey::UsualSize}});
        playgrounds.push_back({name + "_ar", scene, {.ar = "classroom", .size = Monkey::UsualSize}});
    }
    return playgrounds;
}

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? TryParse<int>(text).value() : fallback;
}

void AssertSound(const TestApp& app) {
    ASSERT_THAT(app.Log().Lines(LogLevel::Error), testing::IsEmpty());
    for (const auto& object : Scene::Current().Objects()) {
        ASSERT_TRUE(IsFinite(object->LocalToWorld())) << object->Name();
    }
}

/// The amounts go up and down with what the monkey does; a leak lifts the least of the last quarter over the most of
/// the first half. The largest single step between them does not count: that is a first use, such as a first finished
/// scan.
long LastingRise(const std::vector<long>& amounts) {
    const auto half = amounts.begin() + std::ssize(amounts) / 2;
    const auto lastQuarter = amounts.end() - std::ssize(amounts) / 4;
    long largestStep = 0;
    for (auto amount = half; amount <= lastQuarter; ++amount)
        largestStep = std::max(largestStep, amount[0] - amount[-1]);
    return *std::min_element(lastQuarter, amounts.end()) - *std::max_element(amounts.begin(), half) - largestStep;
}

void ExpectLevel(const std::vector<std::vector<Holding>>& counts) {
    for (std::size_t kind = 0; kind < counts.front().size(); ++kind) {
        std::vector<long> amounts;
        for (const auto& count : counts) amounts.push_back(count[kind].amount);
        const Holding& holding = counts.front()[kind];
        fmt::print("{}: {}\n", holding.name, fmt::join(amounts, " "));
        if (amounts.size() < StretchesToLevel) continue;
        EXPECT_LE(LastingRise(amounts), holding.leeway) << holding.name;
    }
}

void LetLoose(const Playground& playground, int seed, int seconds) {
    TestApp app(playground.scene, playground.device);
    const Scene& scene = app.Application().Scene();
    long frames = 0;
    const Subscription counting = app.Application().Scene().Drawing.Subscribe([&] { ++frames; });

    Monkey monkey(app, playground.name, seed);
    std::vector<std::vector<Holding>> counts;
    const int stretches = std::max(1, seconds / StretchSeconds);
    for (int stretch = 1; stretch <= stretches; ++stretch) {
        while (scene.Seconds() < static_cast<double>(seconds) * stretch / stretches) {
            monkey.Step();
            ASSERT_NO_FATAL_FAILURE(AssertSound(app));
        }
        monkey.TidyUp();
        counts.push_back(CountHoldings(app));
        monkey.ChangeMood();
    }
    ASSERT_NO_FATAL_FAILURE(AssertSound(app));

    fmt::print("{} steps, {} frames, {} of them drawn\n", monkey.Steps(), frames, monkey.DrawnFrames());
    ExpectLevel(counts);
}

class MonkeyTest : public testing::TestWithParam<Playground> {};

TEST_P(MonkeyTest, BreaksNothing) {
    const int seed = Setting("OMVIRA_MONKEY_SEED", DefaultSeed);
    SCOPED_TRACE(fmt::format("OMVIRA_MONKEY_SEED={}", seed));

    const int materialsBefore = Material::LiveCount();
    LetLoose(GetParam(), seed, Setting("OMVIRA_MONKEY_SECONDS", DefaultSeconds));
    EXPECT_EQ(Material::LiveCount(), materialsBefore);
    EXPECT_EQ(platform::GlGraphics::LiveHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MonkeyTest, testing::ValuesIn(Playgrounds()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace app
