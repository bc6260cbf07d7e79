#include <string>

#include <benchmark/benchmark.h>

#include "engine/text/RichText.h"
#include "platform/text/PangoTypesetter.h"

namespace engine {
namespace {

/// Markup costs in proportion to its length, however deeply its tags nest and however many '<' close nothing: each
/// case is the same number of bytes as plain text.
constexpr int Repeats = 100'000;

std::string Nested() {
    std::string text;
    for (int i = 0; i < Repeats; ++i) text += "<b><i>";
    return text + "x";
}

std::string Unclosed() {
    return std::string(6 * Repeats, '<') + "x";
}

std::string Plain() {
    return std::string(6 * Repeats, 'a') + "x";
}

void ParseMarkup(benchmark::State& state, std::string (*make)()) {
    const std::string markup = make();
    for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(markup));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
}

BENCHMARK_CAPTURE(ParseMarkup, Plain, Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseMarkup, NestedTags, Nested)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseMarkup, UnclosedBrackets, Unclosed)->Unit(benchmark::kMillisecond);

/// Laying out costs in proportion to the text's length however many lines it breaks into: one line of 200 000
/// letters, and 100 000 lines of one.
constexpr int Letters = 200'000;

std::string OneLine() {
    return std::string(Letters, 'a');
}

std::string ManyLines() {
    std::string text;
    for (int i = 0; i < Letters / 2; ++i) text += "a\n";
    return text;
}

void LayOutText(benchmark::State& state, std::string (*make)()) {
    platform::PangoTypesetter typesetter;
    const TextBlock block{.runs = {{.text = make()}}, .size = 48.0f};
    for (auto _ : state) benchmark::DoNotOptimize(typesetter.Measure(block));
}

BENCHMARK_CAPTURE(LayOutText, OneLine, OneLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutText, ManyLines, ManyLines)->Unit(benchmark::kMillisecond);

/// The same letters in 100 000 runs of two, each coloured or underlined, beside one plain run of them all.
void LayOutRuns(benchmark::State& state, bool isPainted) {
    platform::PangoTypesetter typesetter;
    TextBlock block{.size = 48.0f};
    for (int i = 0; i < Letters / 2; ++i) {
        block.runs.push_back({.text = "ab", .underlined = isPainted && i % 2 == 1});
        if (isPainted && i % 2 == 0) block.runs.back().color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
    for (auto _ : state) benchmark::DoNotOptimize(typesetter.Measure(block));
}

BENCHMARK_CAPTURE(LayOutRuns, Plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutRuns, ColouredAndUnderlined, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
