/*
 * Gathers samples in a sparse, sorted list of height bins and reports those that stay well filled.
 * AddSample only collects; EndFrame fades the old weights, adds the frame's share and takes peaks
 * from the lowest bin up. A reported peak loses its weight, so it has to build up again before it
 * is reported anew.
 */
#include "omvira/scan/map/LevelDiscovery.h"

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira {

void LevelDiscovery::AddSample(float y, float weight) {
    const int index = FloorToInt(y / DiscoveryBinSize);
    auto bin = std::partition_point(bins.begin(), bins.end(), [&](const Bin& other) { return other.index < index; });
    if (bin == bins.end() || bin->index != index) bin = bins.insert(bin, Bin{index});
    bin->thisFrame += weight;
}

std::span<const float> LevelDiscovery::EndFrame() {
    for (Bin& bin : bins) {
        // Samples confined to one bin reach at most 60, 102 and then 131.4, so they pass the
        // threshold in the third frame at the earliest.
        bin.weight = bin.weight * DiscoveryDecay + std::min(bin.thisFrame, DiscoveryFrameCap);
        bin.thisFrame = 0.0f;
    }
    found.clear();
    for (std::size_t at = 0; at < bins.size(); ++at) {
        if (bins[at].weight < DiscoveryForget) {
            bins[at].weight = 0.0f;
        } else {
            TakePeakAt(at);
        }
    }
    std::erase_if(bins, [](const Bin& bin) { return bin.weight == 0.0f; });
    return found;
}

void LevelDiscovery::Clear() {
    bins.clear();
}

LevelDiscovery::Bin* LevelDiscovery::Neighbour(std::size_t at, int offset) {
    // For the first bin an offset of -1 wraps to a huge index, which the size check rejects.
    const std::size_t other = at + offset;
    return other < bins.size() && bins[other].index == bins[at].index + offset ? &bins[other] : nullptr;
}

void LevelDiscovery::TakePeakAt(std::size_t at) {
    Bin& bin = bins[at];
    Bin* below = Neighbour(at, -1);
    Bin* above = Neighbour(at, 1);
    const float low = below ? below->weight : 0.0f;
    const float high = above ? above->weight : 0.0f;
    const float total = low + bin.weight + high;
    if (bin.weight < low || bin.weight < high || total < DiscoveryThreshold) return;

    // The heavier neighbour pulls the height its way: weights 30, 60 and 45 around index 10 give
    // (10.5 + 15 / 135) * 0.02, about 0.212.
    found.push_back((static_cast<float>(bin.index) + 0.5f + (high - low) / total) * DiscoveryBinSize);
    for (Bin* taken : {below, &bin, above}) {
        if (taken) taken->weight = 0.0f;
    }
}

}  // namespace omvira
