/*
 * Scope markers add their durations to one list per name while recording is on, and a summary
 * sorts each list for its median and maximum.
 */
#include "engine/core/Profiler.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace engine {
namespace {

bool recording = false;
std::map<std::string, std::vector<double>, std::less<>> durationsMs;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ProfilerMarker::ProfilerMarker(std::string_view markerName) : name(markerName), startMs(NowMs()) {}

ProfilerMarker::~ProfilerMarker() {
    // Checked only at the end, so a marker already open when recording starts counts with its
    // whole time.
    if (!recording) return;
    const double duration = NowMs() - startMs;
    durationsMs[std::string(name)].push_back(duration);
}

void Profiler::SetRecording(bool isRecording) {
    recording = isRecording;
    durationsMs.clear();
}

std::vector<MarkerSummary> Profiler::Summaries() {
    std::vector<MarkerSummary> summaries;
    for (auto& [name, durations] : durationsMs) {
        std::sort(durations.begin(), durations.end());
        // A list is never empty, as its name enters with a first duration; of four, the third
        // smallest is the median.
        summaries.push_back(
            {name, static_cast<int>(durations.size()), durations[durations.size() / 2], durations.back()});
    }
    return summaries;
}

}  // namespace engine
