/// What libFuzzer calls, under the names that it fixes. scripts/fuzz builds and runs this.

#include <cstdint>

#include "fuzz/SceneMutator.h"
#include "fuzz/SceneTrial.h"

namespace {

/// One mutation in so many is libFuzzer's own, byte by byte, so that the parser gets its share.
constexpr unsigned BytewiseEvery = 8;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static const fuzz::SceneMutator mutator;
    const auto text = seed % BytewiseEvery == 0 ? std::nullopt : mutator.TryMutate(AsText(data, size), seed);
    if (!text || text->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(text->begin(), text->end(), data);
    return text->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::SceneTrial trial;
    const std::string_view text = AsText(data, size);
    trial.Try(text, fuzz::FuzzingVisit(text));
    return 0;
}
