#include <regex>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/docs/Reference.h"
#include "app/files/ComponentCatalogue.h"
#include "app/files/NumberNote.h"
#include "engine/animation/Animator.h"
#include "engine/authoring/Fields.h"
#include "engine/core/FileError.h"
#include "engine/ui/UIDocument.h"
#include "omvira/core/config/OmviraConfig.h"
#include "omvira/core/theme/OmviraTheme.h"
#include "omvira/desktop/DesktopCameraController.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/TestApp.h"

namespace app {
namespace {

using namespace testing;

/// The unit that a row of the reference gives a number, as a unit written after it is read.
Quantity QuantityTaken(const std::string& takes) {
    static const std::pair<std::regex, Quantity> units[] = {
        {std::regex("(^| )m$"), Quantity::Length},      {std::regex("(^| )s$"), Quantity::Time},
        {std::regex("(^| )degrees$"), Quantity::Angle}, {std::regex("(^|, )0 to 1$|share"), Quantity::Fraction},
        {std::regex("factor"), Quantity::Factor},       {std::regex("(^| )W$"), Quantity::Power},
    };
    for (const auto& [unit, quantity] : units) {
        if (std::regex_search(takes, unit)) return quantity;
    }
    return Quantity::Unknown;
}

/// Stands in for a file that gives every field, and holds what the code asks of each against the reference. A record
/// within a record is looked up under the heading that its row links to.
class Proofreader final : public Fields, public AuthoredValue {
public:
    /// Every path leads to `anyObject`.
    Proofreader(Reference& checked, SceneObject& anyObject) : reference(checked), object(anyObject) {}

    void Check(const std::string& title, const std::function<void(Fields&)>& listFields) {
        EXPECT_TRUE(reference.Has(title)) << "docs/reference.md lacks the heading '" << title << "' after " << place;
        if (!open.insert(title).second) return;
        const std::string outer = std::exchange(heading, title);
        listFields(*this);
        heading = outer;
        open.erase(title);
    }

    template <class Record>
    void CheckRecord(const std::string& title, Record&& record) {
        Check(title, [&](Fields& fields) { record.ListFields(fields); });
    }

    AuthoredValue* Find(std::string_view name) override { return &Get(name); }
    AuthoredValue& Get(std::string_view name) override {
        place = fmt::format("{}: {}", heading, name);
        this->name = name;
        takes = reference.Takes(heading, name);
        return *this;
    }

    [[nodiscard]] bool IsNull() const override { return false; }
    bool AsBool() override {
        EXPECT_EQ(takes, "flag") << place;
        return false;
    }
    int AsInt(Limits limits) override { return static_cast<int>(AsFloat(limits)); }
    float AsFloat(Limits limits) override {
        if (limits.min == Limits().min && limits.max == Limits().max) {
            EXPECT_THAT(takes, Not(HasSubstr(" to "))) << place;
        } else if (limits.excludesMin && limits.max == Limits().max) {
            EXPECT_THAT(" " + takes + " ", HasSubstr(fmt::format(" above {} ", limits.min))) << place;
        } else {
            EXPECT_THAT(" " + takes + " ", HasSubstr(fmt::format(" {} to {} ", limits.min, limits.max))) << place;
        }
        // A unit written after the number is turned into the one that this row gives, or is left to the author. A
        // HUD style's records stand under "style" in a file.
        const std::string record = heading == "Style" ? "style" : heading;
        const std::string_view keys[] = {record, name};
        const Quantity assumed = QuantityOf(keys, limits);
        if (assumed != Quantity::Unknown) {
            EXPECT_EQ(assumed, QuantityTaken(takes)) << place << ": " << takes;
        }
        return limits.max;
    }
    void AsNumbers(std::span<float> numbers, Limits limits) override { std::ranges::fill(numbers, AsFloat(limits)); }
    Color AsColor() override {
        EXPECT_EQ(takes, "colour") << place;
        return {};
    }
    std::string AsText() override { return "Label"; }  // also a selector

    /// The second word, since that kind of element has a text. A lone word is the animator's clip.
    std::size_t AsChoice(std::span<const std::string_view> words) override {
        if (words.size() == 1) return 0;
        EXPECT_THAT(Enclosed(takes, '`'), ElementsAreArray(words)) << place;
        return 1;
    }

    void AsList(const std::function<void(AuthoredValue&)>& readEntry) override { readEntry(*this); }
    void AsRecord(const std::function<void(Fields&)>& listFields) override {
        const std::size_t start = takes.find('[') + 1;
        Check(takes.substr(start, takes.find(']') - start), listFields);
    }
    SceneObject& AsObject() override { return object; }
    std::shared_ptr<void> AsAsset(std::type_index) override { return nullptr; }
    [[noreturn]] void Refuse(std::string_view expected) override {
        throw FileError("docs/reference.md", place, std::string(expected));
    }

private:
    Reference& reference;
    SceneObject& object;
    std::set<std::string> open;  ///< an element holds elements
    std::string heading;
    std::string place;
    std::string name;
    std::string takes;
};

void CheckListedFields(Reference& reference) {
    const TestApp app("{}");
    SceneObject& object = SceneObject::Create("Everything");
    object.SetActive(false);
    object.AddComponent<Animator>().SetModel(std::make_shared<std::vector<AnimationClip>>(1), {});
    for (const ComponentKind& kind : ComponentCatalogue()) kind.findOrAdd(object);

    Proofreader reader(reference, object);
    for (const ComponentKind& kind : ComponentCatalogue()) reader.CheckRecord(kind.name, kind.findOrAdd(object));
    reader.CheckRecord("Config", omvira::OmviraConfig());
    reader.CheckRecord("Theme", omvira::OmviraTheme());
    reader.CheckRecord("Camera", object.AddComponent<omvira::DesktopCameraController>());
    reader.CheckRecord("Interaction", object.AddComponent<omvira::InteractionController>());
    reader.CheckRecord("Scanner", object.AddComponent<omvira::RoomScanner>());
    reader.CheckRecord("HUD", object.AddComponent<UIDocument>());
}

/// The records that the scene reader lists by itself name their keys when they refuse an unknown one.
void CheckReadersOwnKeys(Reference& reference) {
    const std::pair<const char*, const char*> scenes[]{
        {"Scene", R"({ "?": 0 })"},
        {"Environment", R"({ "environment": { "?": 0 } })"},
        {"Fog", R"({ "environment": { "fog": { "?": 0 } } })"},
        {"Object", R"({ "objects": [ { "?": 0 } ] })"},
        {"Material", R"({ "objects": [ { "material": { "shader": "Lit", "?": 0 } } ] })"},
        {"Picture",
         R"({ "objects": [ { "texture": { "file": ")" OMVIRA_SOURCE_DIR R"(/assets/logo.png", "?": 0 } } ] })"},
    };
    for (const auto& [heading, scene] : scenes) {
        try {
            const TestApp app(scene);
        } catch (const FileError& refusal) {
            for (const std::string& key : Enclosed(refusal.what(), '"')) reference.Takes(heading, key);
        }
    }
}

TEST(Reference, HasEveryFieldWithItsLimitsAndWordsAndNoOther) {
    Reference reference;
    CheckListedFields(reference);
    CheckReadersOwnKeys(reference);
    EXPECT_THAT(reference.Unasked(), IsEmpty());
}

}  // namespace
}  // namespace app
