/*
 * Measures what building a room map costs, in processor time of the calling thread. One benchmark
 * replays a recording through the phone's source into a map, keeps the frames that were
 * integrated, then feeds those same frames to an OctoMap tree. The other integrates one fixed
 * sweep of a synthetic hall into a small map and a large one. The results are the counters set at
 * the end of each, since the framework's own time also covers decoding and both sides of the
 * comparison.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <octomap/OcTree.h>

#include "CpuTimer.h"
#include "ar/recorded/RecordedProvider.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "support/BoxRoom.h"
#include "support/ScanningPhone.h"

namespace omvira {
namespace {

struct ScanTimers {
    CpuTimer copy;
    CpuTimer sample;
    CpuTimer integrate;
};

/// Scans a whole recording, and returns the frames that went into the map. Decoding its files is not timed.
std::vector<ScanFrame> ScanRecording(const std::string& folder, ScanTimers& timers) {
    ar::RecordedProvider provider(folder);
    ScanningPhone phone(provider);
    RoomSurfaceMap map;

    // The source copies in its own render callback, which runs between these two.
    const Subscription beforeCopy = phone.scene.BeforeRender.Subscribe([&](Camera&) { timers.copy.Start(); });
    phone.source.Begin();
    const Subscription afterCopy = phone.scene.BeforeRender.Subscribe([&](Camera&) { timers.copy.Stop(); });

    std::vector<ScanFrame> frames;
    while (!provider.HasEnded()) {
        phone.scene.RunFrame(ScanningPhone::FrameSeconds);
        bool hasFrame = false;
        timers.sample.Time([&] { hasFrame = phone.source.TryReadFrame(phone.frame); });
        // A rendered frame without a sample is left out of the list, yet its copy time stays in
        // the total. So `copyMs` is the cost per integrated frame: 30 copies for 10 integrated
        // frames count as three copies each.
        if (!hasFrame) continue;
        timers.integrate.Time([&] { map.Integrate(phone.frame); });
        // `phone.frame` is filled anew at each read, so the list keeps a copy, made outside the
        // timers.
        frames.push_back(phone.frame);
    }
    return frames;
}

// Starts from an empty tree on each call, as the scan starts from an empty map. Converting the
// points stays outside the timer, so that OctoMap is charged for its insertion alone.
void InsertIntoOctoMap(const std::vector<ScanFrame>& frames, CpuTimer& timer) {
    const auto convert = [](const Vector3& point) { return octomap::point3d(point.x, point.y, point.z); };
    octomap::OcTree tree(RoomSurfaceMap::CellSize);
    for (const ScanFrame& frame : frames) {
        octomap::Pointcloud cloud;
        for (int i = 0; i < frame.Count(); ++i) cloud.push_back(convert(frame.PointAt(i)));
        timer.Time([&] { tree.insertPointCloud(cloud, convert(frame.Origin()), RoomSurfaceMap::MaxRange); });
    }
}

/// Copy, sample and integrate, beside OctoMap on the same points at the same cell size and range.
void BesideOctoMap(benchmark::State& state, const char* recording) {
    const char* data = std::getenv("OMVIRA_TEST_DATA");
    if (!data) return state.SkipWithError("OMVIRA_TEST_DATA is not set");

    // Timers and counts live outside the loop and add up over it, so dividing by `frameCount`
    // gives a mean per frame.
    ScanTimers ours;
    CpuTimer octoMap;
    double frameCount = 0.0;
    double pointCount = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto frames = ScanRecording(std::string(data) + "/recordings/" + recording, ours);
        InsertIntoOctoMap(frames, octoMap);
        frameCount += static_cast<double>(frames.size());
        for (const ScanFrame& frame : frames) pointCount += frame.Count();
    }
    state.counters = {{"points", pointCount / frameCount},
                      {"copyMs", ours.copy.Ms() / frameCount},
                      {"sampleMs", ours.sample.Ms() / frameCount},
                      {"integrateMs", ours.integrate.Ms() / frameCount},
                      {"octoMapMs", octoMap.Ms() / frameCount},
                      {"timesAsFast", octoMap.Ms() / (ours.copy.Ms() + ours.sample.Ms() + ours.integrate.Ms())}};
}
BENCHMARK_CAPTURE(BesideOctoMap, OfficeLounge, "office-lounge")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BesideOctoMap, HomeKitchen, "home-kitchen-a")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BesideOctoMap, Corridor, "corridor")->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int DesksPerRow = 5;
constexpr float DeskSpacing = 2.5f;  ///< metres

// Integer division picks the row: desk 7 is in column 2 of row 1, at (5, 2.5) metres.
Vector2 SpotOfDesk(int desk) {
    return Vector2(desk % DesksPerRow, desk / DesksPerRow) * DeskSpacing;
}

/// A sweep of the phone over one desk of a hall that is full of them.
std::vector<ScanFrame> SweepOver(BoxRoom& hall, int desk) {
    std::vector<ScanFrame> frames;
    // Twenty frames, from -20 to 18 degrees.
    for (float yaw = -20.0f; yaw < 20.0f; yaw += 2.0f) {
        frames.push_back(hall.See(AtHeight(SpotOfDesk(desk) - Vector2(0.0f, 1.2f), 1.5f), yaw, 50.0f));
    }
    return frames;
}

// Area is the loop's only end, so the sweeps must be able to reach it.
void MapUpTo(float area, BoxRoom& hall, RoomSurfaceMap& map) {
    for (int desk = 0; map.CheckedArea() < area; ++desk) {
        for (const ScanFrame& frame : SweepOver(hall, desk)) {
            // Checked before each frame, so the map passes the area by one frame's gain at most.
            if (map.CheckedArea() < area) map.Integrate(frame);
        }
    }
}

/// The same frames into a map of 10 m² and into one of 100 m², in turns.
void AsTheMapGrows(benchmark::State& state) {
    BoxRoom hall;
    for (int desk = 0; desk < DesksPerRow * DesksPerRow; ++desk) hall.AddBox(SpotOfDesk(desk), {1.2f, 0.74f, 0.7f});
    RoomSurfaceMap small;
    RoomSurfaceMap large;
    // Both maps begin at desk 0 too, so the timed frames look where each has already been built.
    const std::vector<ScanFrame> frames = SweepOver(hall, 0);
    MapUpTo(10.0f, hall, small);
    MapUpTo(100.0f, hall, large);

    CpuTimer smallTimer;
    CpuTimer largeTimer;
    for ([[maybe_unused]] auto iteration : state) {
        for (const ScanFrame& frame : frames) smallTimer.Time([&] { small.Integrate(frame); });
        for (const ScanFrame& frame : frames) largeTimer.Time([&] { large.Integrate(frame); });
    }
    const double frameCount = static_cast<double>(state.iterations()) * static_cast<double>(frames.size());
    // Areas are read after the loop and include what the timed frames added. A `largeOverSmall`
    // near 1 means that the cost hardly depends on the map's size.
    state.counters = {{"smallArea", small.CheckedArea()},
                      {"largeArea", large.CheckedArea()},
                      {"smallMs", smallTimer.Ms() / frameCount},
                      {"largeMs", largeTimer.Ms() / frameCount},
                      {"largeOverSmall", largeTimer.Ms() / smallTimer.Ms()}};
}
BENCHMARK(AsTheMapGrows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace omvira
