#pragma once

#include <span>
#include <vector>

namespace omvira {

/// Finds new surface levels: heights at which frame after frame has many samples that no level accounts for.
class LevelDiscovery {
public:
    static constexpr float DiscoveryBinSize = 0.02f;     ///< metres
    static constexpr float DiscoveryDecay = 0.7f;        ///< each frame
    static constexpr float DiscoveryFrameCap = 60.0f;    ///< samples that one frame may add to a bin
    static constexpr float DiscoveryThreshold = 105.0f;  ///< samples in a bin and its neighbours that make a level
    static constexpr float DiscoveryForget = 0.5f;

    void AddSample(float y, float weight);

    /// Closes the frame, and gives the heights found, from the lowest up. They are valid until the next call.
    std::span<const float> EndFrame();

    void Clear();

private:
    struct Bin {
        int index = 0;
        float weight = 0.0f;
        float thisFrame = 0.0f;
    };

    [[nodiscard]] Bin* Neighbour(std::size_t at, int offset);
    void TakePeakAt(std::size_t at);

    std::vector<Bin> bins;  ///< ascending; a bin of weight 0 is about to be dropped
    std::vector<float> found;
};

}  // namespace omvira
