#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Times a stretch of code on the real clock, from its creation to the end of its scope. It costs next to nothing
/// while the profiler is not recording. Main thread only.
class ProfilerMarker {
public:
    explicit ProfilerMarker(std::string_view markerName);
    ProfilerMarker(const ProfilerMarker&) = delete;
    ProfilerMarker& operator=(const ProfilerMarker&) = delete;
    ~ProfilerMarker();

private:
    std::string_view name;
    double startMs;
};

struct MarkerSummary {
    std::string name;
    int calls = 0;
    double medianMs = 0.0;
    double maxMs = 0.0;
};

namespace Profiler {

/// Either way, what was recorded so far is forgotten.
void SetRecording(bool isRecording);

/// Sorted by name.
std::vector<MarkerSummary> Summaries();

}  // namespace Profiler
}  // namespace engine
