/*
 * Holds the clip table in docs/reference.md to the .glb models under scenes/, in both directions.
 * One side reads the clips from the model files, the other parses them out of the page's Markdown
 * rows, and the test compares the two maps whole. So a missing or stale row, a changed length or
 * another order of clips fails it.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Prelude.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/models/GltfClips.h"
#include "platform/models/GltfFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Each model's clips, as "Name 1.5 s", under its path from scenes/.
using ClipLists = std::map<std::string, std::vector<std::string>>;

std::string ClipEntry(const std::string& name, float seconds) {
    return name + " " + FormatUpTo(seconds, 1) + " s";
}

ClipLists ShippedClips() {
    ClipLists models;
    const fs::path scenes = OMVIRA_SOURCE_DIR "/scenes";
    for (const auto& file : fs::recursive_directory_iterator(scenes)) {
        if (file.path().extension() != ".glb") continue;
        // Makes the entry before any clip is read, so a model without clips stays in the map with
        // an empty list.
        std::vector<std::string>& clips = models[fs::relative(file.path(), scenes).generic_string()];
        for (const AnimationClip& clip : platform::ReadClips(platform::GltfFile(file.path().string()))) {
            clips.push_back(ClipEntry(clip.name, clip.Duration()));
        }
    }
    return models;
}

/// The rows of the table under the reference's heading, such as "| `story/robot.glb` | `Idle` 2 s, `Walk` 1 s |".
ClipLists ListedClips() {
    const std::string page = ReadFile(OMVIRA_SOURCE_DIR "/docs/reference.md");
    const std::size_t start = page.find("### Clips of the shipped models");
    if (start == std::string::npos) ADD_FAILURE() << "docs/reference.md has no heading for the shipped models' clips";
    // The section ends before the next line that starts with #; with none, the count is huge and
    // substr stops at the page's end.
    const std::string section = start == std::string::npos ? "" : page.substr(start, page.find("\n#", start) - start);

    ClipLists models;
    const std::regex row(R"(^\| ((?:`[^`]+`(?:, )?)+) \| (.*) \|$)");
    const std::regex model("`([^`]+)`");
    const std::regex clip(R"(`([^`]+)` ([0-9.]+) s)");
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) continue;
        std::vector<std::string> clips;
        const std::string clipCell = cells[2];
        for (std::sregex_iterator it(clipCell.begin(), clipCell.end(), clip), end; it != end; ++it) {
            // The digits stay as the page has them and compare as text: 1.50 does not equal 1.5.
            clips.push_back((*it)[1].str() + " " + (*it)[2].str() + " s");
        }
        const std::string modelCell = cells[1];
        for (std::sregex_iterator it(modelCell.begin(), modelCell.end(), model), end; it != end; ++it) {
            // Models that share a row each get its whole list.
            models[(*it)[1]] = clips;
        }
    }
    return models;
}

TEST(Reference, ListsTheClipsOfEveryShippedModelThatHasAny) {
    ClipLists shipped = ShippedClips();
    std::erase_if(shipped, [](const auto& model) { return model.second.empty(); });
    // Without this, two empty maps would compare equal and pass.
    ASSERT_THAT(shipped, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(ListedClips(), shipped);
}

}  // namespace
}  // namespace app
