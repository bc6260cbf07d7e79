/*
 * Times how fast a room model is rebuilt while a recorded scan plays back. Each pass replays the
 * recording through a phone's scene, integrates its depth frames into a room map and rebuilds the
 * meshes at the scanner's pace, then rebuilds the finished map in full several times. `DrawnRoom`
 * holds the map that both phases share, so the full rebuilds measure what the paced ones left
 * behind. The recordings are found through an environment variable, and without it the benchmark
 * reports an error.
 */
#include <algorithm>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "CpuTimer.h"
#include "Median.h"
#include "ar/recorded/RecordedProvider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "omvira/model/RoomModelBuilder.h"
#include "omvira/scan/map/RoomSurfaceMap.h"
#include "omvira/scanner/view/RoomSurfaceView.h"
#include "support/ScanningPhone.h"

namespace omvira {
namespace {

// The scanner's pace, in frames of 1/30 s.
constexpr int FramesPerIntegration = 4;
constexpr int FramesPerRebuild = 15;
constexpr int FramesPerCatchUp = 5;

constexpr int FullRebuilds = 21;

/// A room map with its builder and its view, so that a rebuild ends in meshes that are ready to draw.
class DrawnRoom {
public:
    DrawnRoom() { view.SetObstacleMaterials(material, material); }

    double RebuildMs(bool all) {
        CpuTimer timer;
        timer.Time([&] {
            map.Obstacles().DecayWeak();
            builder.Rebuild(map, FramesPerRebuild * ScanningPhone::FrameSeconds, all, &view);
        });
        return timer.Ms();
    }

    RoomSurfaceMap map;
    RoomModelBuilder builder;

private:
    MaterialPtr material = Material::Create(std::make_shared<Shader>());
    // Takes `material`, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    RoomSurfaceView view{&SceneObject::Create("Room"), material, material, material, material};
};

/// The rebuilds of a whole scan as they come, then full ones of the finished map.
void Rebuild(benchmark::State& state, const char* recording) {
    const char* data = std::getenv("OMVIRA_TEST_DATA");
    if (!data) return state.SkipWithError("OMVIRA_TEST_DATA is not set");

    for ([[maybe_unused]] auto iteration : state) {
        ar::RecordedProvider provider(std::string(data) + "/recordings/" + recording);
        ScanningPhone phone(provider);
        DrawnRoom room;
        phone.source.Begin();

        std::vector<double> paced;
        // Frames count from 1, so the first rebuild comes at frame 15. If work is still waiting
        // after it the next comes at frame 20, otherwise at frame 30.
        for (int frame = 1, nextRebuild = FramesPerRebuild; !provider.HasEnded(); ++frame) {
            phone.scene.RunFrame(ScanningPhone::FrameSeconds);
            // The frame number is tested first, so the source is asked only on every fourth frame.
            if (frame % FramesPerIntegration == 0 && phone.source.TryReadFrame(phone.frame)) {
                room.map.Integrate(phone.frame);
            }
            if (frame < nextRebuild) continue;
            paced.push_back(room.RebuildMs(false));
            nextRebuild += RoomModelBuilder::Waiting(room.map) > 0 ? FramesPerCatchUp : FramesPerRebuild;
        }
        std::vector<double> full(FullRebuilds);
        std::generate(full.begin(), full.end(), [&] { return room.RebuildMs(true); });

        state.counters = {{"rebuilds", static_cast<double>(paced.size())},
                          {"surfaces", room.builder.SurfaceCount()},
                          {"area", room.builder.SurfaceArea()},
                          {"medianMs", Median(paced)},
                          {"maxMs", *std::max_element(paced.begin(), paced.end())},
                          {"fullMedianMs", Median(full)},
                          {"fullMaxMs", *std::max_element(full.begin(), full.end())}};
    }
}
BENCHMARK_CAPTURE(Rebuild, OfficeLounge, "office-lounge")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace omvira
