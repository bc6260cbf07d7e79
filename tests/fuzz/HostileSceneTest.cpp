#include <regex>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>

#include "app/Locations.h"
#include "fuzz/SceneMutator.h"
#include "fuzz/SceneTrial.h"

namespace fuzz {
namespace {

constexpr std::size_t SampledPlaces = 3;
constexpr unsigned SampledMutations = 12;
constexpr unsigned MutationsAtLength = 1000;

/// For one trial, with room for the sanitizers. Processor time, so that a busy machine fails nothing.
constexpr long MostSeconds = 20;
constexpr long MostKilobytes = 1'500'000;

/// How much of a scene is tried: docs/testing.md tells of OMVIRA_HOSTILE.
std::string_view Extent() {
    const char* extent = std::getenv("OMVIRA_HOSTILE");
    return extent ? extent : "sample";
}

/// Its keys, without indices and the names of templates: "/objects/components/Light/range".
std::string KindOf(const Place& place) {
    static const std::regex particulars("^(/templates/)[^/]+|(/)[0-9]+");
    return std::regex_replace(place.to_string(), particulars, "$1$2*");
}

/// The words that a refusal offers after "expected one of".
std::vector<std::string> OfferedWords(const std::string& refusal) {
    static const std::regex offer(R"re(expected one of ("[^"]*"(, "[^"]*")*))re");
    std::smatch match;
    if (!std::regex_search(refusal, match, offer)) return {};
    return Json::parse("[" + match.str(1) + "]");
}

/// The most awkward of the values that a refusal says would have been accepted in place of `refused`.
std::vector<Json> ValuesAtTheLimits(const std::string& refusal, const Json& refused) {
    static const std::regex range(R"(number from (\S+) to (\S+),)");
    static const std::regex vector(R"(a list of (\d) numbers)");
    const auto filled = [](std::size_t count, const Json& number) { return Json(std::vector(count, number)); };

    if (std::smatch match; std::regex_search(refusal, match, range)) {
        const Json min = Json::parse(match.str(1));
        const Json max = Json::parse(match.str(2));
        if (!refused.is_array()) return {min, max, 1e-30};
        Json reversed = filled(refused.size(), min);
        reversed.front() = max;
        return {filled(refused.size(), min), filled(refused.size(), max), filled(refused.size(), 0), reversed};
    } else if (std::regex_search(refusal, match, vector)) {
        return {filled(std::stoul(match.str(1)), refused)};
    }
    if (refusal.find("expected true or false") != std::string::npos) return {false, true};
    if (refusal.find("expected a text") != std::string::npos) return {Json("."), Json("..")};
    if (refusal.find("expected a list,") != std::string::npos) return {filled(2, nullptr), filled(2, Json::object())};
    if (refusal.find("expected a record") != std::string::npos) return {Json::object()};
    const std::vector<std::string> words = OfferedWords(refusal);
    return {words.begin(), words.end()};
}

class HostileScene : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override { fmt::print("{}: {} ran, {} were refused\n", GetParam(), ranCount, refusedCount); }

    /// A crash or a hang ends the program, so what is being tried is told first.
    std::optional<std::string> Try(const std::string& text, const std::string& description,
                                   Visit visit = Visit::Whole) {
        fmt::print(stderr, "Trying {} with {}\n", GetParam(), description);
        EndProgramAfter(MostSeconds);
        std::optional<std::string> refusal;
        EXPECT_NO_THROW(refusal = trial.Try(text, visit)) << description;
        EndProgramAfter(0);
        ++(refusal ? refusedCount : ranCount);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (usage.ru_maxrss > MostKilobytes) throw std::runtime_error("too much memory was taken with " + description);
        return refusal;
    }

    std::optional<std::string> TryValue(const Place& place, const Json& value) {
        Json changed = scene;
        changed[place] = value;
        return Try(changed.dump(), fmt::format("{} = {}", place.to_string(), value.dump()));
    }

    /// Has the reader tell a field's type and limits by refusing 1e30, and goes to their ends.
    void TryLimits(const Place& place, const Json& probe = 1e30) {
        const std::optional<std::string> refusal = TryValue(place, probe);
        if (!refusal) return;
        for (const Json& value : ValuesAtTheLimits(*refusal, probe)) {
            if (value.is_array() && value.front() == probe) return TryLimits(place, value);
            TryValue(place, value);
        }
    }

    /// Has the reader tell a record's keys by refusing an unknown one.
    std::vector<Place> FieldsOf(const Place& record) {
        std::vector<Place> fields;
        for (const std::string& key : OfferedWords(TryValue(record / "?", 0).value_or(""))) {
            fields.push_back(record / key);
        }
        return fields;
    }

    /// All of them, one of each kind, or a few; always the same ones.
    static std::vector<Place> Chosen(std::vector<Place> places) {
        if (Extent() == "all") return places;
        engine::Random random(places.size());
        std::map<std::string, std::vector<Place>> byKind;
        for (const Place& place : places) byKind[KindOf(place)].push_back(place);

        places.clear();
        for (const auto& [kind, alike] : byKind) places.push_back(alike[random.Below(static_cast<int>(alike.size()))]);
        while (Extent() != "kinds" && places.size() > SampledPlaces) {
            places.erase(places.begin() + random.Below(static_cast<int>(places.size())));
        }
        return places;
    }

    const Json scene = ShippedScene(GetParam());

private:
    /// By the signal SIGPROF; 0 calls it off.
    static void EndProgramAfter(long processorSeconds) {
        const itimerval timer{.it_value = {.tv_sec = processorSeconds}};
        setitimer(ITIMER_PROF, &timer, nullptr);
    }

    SceneTrial trial;
    int ranCount = 0;
    int refusedCount = 0;
};

TEST_P(HostileScene, AnyValueReplacedRunsOrIsRefused) {
    ASSERT_EQ(Try(scene.dump(), "no change"), std::nullopt);
    for (const Place& place : Chosen(Places(scene))) {
        for (const Json& value : HostileValues()) TryValue(place, value);
    }
}

/// Also those that the scene leaves at their defaults, and components that it does not have.
TEST_P(HostileScene, AnyFieldRunsAtItsLimits) {
    std::vector<Place> records = Places(scene);
    std::erase_if(records, [&](const Place& place) { return !scene[place].is_object(); });

    std::vector<Place> fields;
    std::set<std::vector<std::string>> lists;
    for (const Place& record : Chosen(records)) {
        std::vector<std::string> keys;
        const std::vector<Place> own = FieldsOf(record);
        for (const Place& field : own) keys.push_back(field.back());
        if (lists.insert(keys).second) fields.insert(fields.end(), own.begin(), own.end());
    }
    for (const Place& field : Chosen(fields)) TryLimits(field);
}

/// What the fuzz target does, without libFuzzer: each mutation builds on those before it.
TEST_P(HostileScene, MutationsRunOrAreRefused) {
    const SceneMutator mutator;
    std::string lastThatRan = scene.dump();
    for (unsigned seed = 0; seed < (Extent() == "sample" ? SampledMutations : MutationsAtLength); ++seed) {
        const std::string text = mutator.TryMutate(lastThatRan, seed).value();
        if (!Try(text, fmt::format("mutation {}", seed), FuzzingVisit(text))) lastThatRan = text;
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileScene, testing::ValuesIn(app::Locations::ShippedScenes()),
                         [](const auto& test) { return std::regex_replace(test.param, std::regex("-"), "_"); });

}  // namespace
}  // namespace fuzz
