/*
 * Runs the HUD and its panels inside a test application and checks what a user can see, press or
 * tap through. Short scripts supply the input, and the tests then look at the document, the scene
 * or the log. Tests of faulty or reduced documents load a changed copy of the default one, so they
 * break if its wording moves on. Two tests build their elements by hand to control the screen or
 * the binding order, and the last one covers plain text formatting.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Locations.h"
#include "engine/core/FileError.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/ui/ElementKinds.h"
#include "engine/ui/UIDocument.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/content/PlacedObjectRegistry.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/hud/HelpTexts.h"
#include "omvira/hud/OmviraHUD.h"
#include "omvira/hud/TransformFormatter.h"
#include "omvira/interaction/InteractionController.h"
#include "omvira/interaction/ObjectManipulator.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/TestApp.h"

namespace omvira {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The oddities are used by the tests: reversed scale limits, a blank title, markup in the body and
// an empty entry between two real ones, which puts the chest at index 2.
const std::string Crates = R"({
    "templates": { "Crate": { "primitive": "cube", "scale": [0.2, 0.2, 0.2] } },
    "config": { "scaleLimits": [3, 0.5], "placeables": [
        { "prefab": "Crate", "info": { "title": " ", "body": "Made of <b>pine</b>." } },
        null,
        { "prefab": "Crate", "displayName": "Chest" } ] } })";

// Drops the opening brace of the first text and writes a new one with the extra entry. Crates must
// be defined above, since both are filled in order at start-up.
const std::string CratesWithOwnHud = R"({ "hud": "hud.json",)" + Crates.substr(1);

/// The default document with one text replaced.
TestAppOptions HudWith(const std::string& text, const std::string& replacement) {
    std::string document = ReadFile(app::Locations::Asset("hud.json"));
    // Only the first occurrence changes. If the text is not in the document, replace throws
    // std::out_of_range, so no test runs on an unchanged document by mistake.
    return {.files = {{"hud.json", document.replace(document.find(text), text.size(), replacement)}}};
}

// Renames the element instead of cutting it out, so the document stays well formed and only the
// lookup by name fails.
TestAppOptions HudWithout(const std::string& name) {
    return HudWith(R"("name": ")" + name + '"', R"("name": "other")");
}

// Places an object with a tap in the middle of the screen and selects it directly, so the
// selection does not depend on a second tap hitting it. The reference is valid only until the
// object is deleted.
OmviraObject& PlaceAndSelect(TestApp& app) {
    app.Play("tap 0.5 0.5");
    auto& object = app.Find<OmviraObject>();
    app.Manager().Interaction()->Select(&object);
    return object;
}

TEST(Hud, ThePlaceableBarSkipsEmptyEntriesAndMarksTheSelectedOne) {
    TestApp app(Crates);
    EXPECT_FALSE(app.Hud().FindVisible("placeable-1"));
    EXPECT_TRUE(app.Hud().FindVisible("placeable-0")->HasClass("selected"));

    app.Play(R"(press "Chest")");
    // The index is the one in the config, with the empty entry counted, not the position in the
    // bar.
    EXPECT_EQ(app.Manager().Interaction()->SelectedPlaceableIndex(), 2);
    EXPECT_FALSE(app.Hud().FindVisible("placeable-0")->HasClass("selected"));
    EXPECT_TRUE(app.Hud().FindVisible("placeable-2")->HasClass("selected"));
    EXPECT_FALSE(app.Application().Scene().Find<OmviraObject>()) << "the press reached the scene";
}

TEST(Hud, ANewToastReplacesTheOldOneAndItsTime) {
    TestApp app("{}");
    auto& hud = app.Find<OmviraHUD>();
    EXPECT_FALSE(app.Hud().FindVisible("placeables"));
    hud.ShowToast("first");
    app.RunSeconds(1.0f);
    hud.ShowToast("second");
    // An empty text must neither clear the current toast nor restart it.
    hud.ShowToast("");
    // 3.4 seconds after the first toast but 2.4 after the second, so the text is still there only
    // if the time began anew. It must be gone by 2.6.
    app.RunSeconds(2.4f);
    EXPECT_TRUE(app.Shows("second"));
    app.RunSeconds(0.2f);
    EXPECT_FALSE(app.Shows("second"));
}

TEST(Hud, ThePlatesThatStayKeepClicksFromTheSceneButTheToastLetsThemThrough) {
    const std::pair<const char*, bool> cases[] = {
        {"status", true}, {"info-line", true}, {"subtitle", true}, {"toast", false}};
    for (const auto& [name, blocks] : cases) {
        TestApp app(Crates);
        auto& hud = app.Find<OmviraHUD>();
        hud.SetInfoLine(nullptr, "An info line.");
        hud.SetSubtitle(nullptr, "A subtitle.");
        hud.ShowToast("A toast.");

        // A tap takes fractions of the screen, so the centre in pixels is divided by the screen
        // size.
        const Vector2 point = app.Hud().ScreenRect(*app.Hud().Root()->Find(name)).Center() / ScreenSize();
        app.Play(fmt::format("tap {} {}", point.x, point.y));
        // A tap that gets through either places an object or misses the ground and brings up the
        // hint; both count as reaching the scene.
        const bool reachedScene = app.Application().Scene().Find<OmviraObject>() || app.Shows("Click on the grid.");
        EXPECT_NE(reachedScene, blocks) << name;
    }
}

TEST(Hud, ButtonsAndHelpFollowTheMode) {
    // The desktop, a phone without AR and a phone-style AR session. The first two show a grid and
    // a camera button, the third planes and no such button.
    const std::tuple<TestAppOptions, std::string, std::string_view> cases[] = {
        {{}, "Grid", HelpTexts::Desktop},
        {{.phone = true}, "Grid", HelpTexts::TouchFallback},
        {{.ar = "classroom"}, "Planes", HelpTexts::Touch},
    };
    for (const auto& [options, noun, help] : cases) {
        TestApp app(Crates, options);
        app.RunSeconds(1.0f);
        // The button names the action it would take next, so pressing Hide has to turn its label
        // to Show.
        app.Play("press \"Hide " + noun + "\"\n expect \"Show " + noun + "\"\n press \"Help\"");
        EXPECT_FALSE(app.Manager().PlanesVisible());
        EXPECT_EQ(app.Hud().FindVisible("camera-button") != nullptr, noun == "Grid");
        EXPECT_TRUE(app.Shows(help));
        app.Play(R"(press "help-close")");
        EXPECT_FALSE(app.Shows(help));
    }
}

/// Without it the HUD, or one of its panels, would stay off, so the file is refused as any other mistake in it.
TEST(Hud, AMissingRequiredElementIsRefusedAtItsPlace) {
    for (const std::string missing : {"help-close", "edit-reset", "scan-reset"}) {
        EXPECT_THAT(
            [&] { TestApp app(CratesWithOwnHud, HudWithout(missing)); },
            ThrowsMessage<FileError>(testing::AllOf(HasSubstr("hud.json: line "), HasSubstr(", elements: expected"),
                                                    HasSubstr("and found no Button '" + missing + "'"))));
    }
}

TEST(Hud, AFaultyDocumentIsRefusedWithItsPlace) {
    // Each case holds the text to find, its faulty replacement and a part of the message that must
    // name the fault.
    const std::array<std::string, 3> cases[] = {
        {R"("kind": "Slider")", R"("kind": "Dial")", "kind"},
        {R"("select": "#frame")", R"("select": "#frame:wide")", "a selector"},
        {R"("grow": 1)", R"("growth": 1)", "growth"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { TestApp app(CratesWithOwnHud, HudWith(fault[0], fault[1])); },
                    ThrowsMessage<FileError>(testing::AllOf(HasSubstr("hud.json"), HasSubstr(fault[2]))));
    }
}

TEST(Hud, ItsBarsStayOutOfTheGamesBand) {
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(720, 1280)}) {
        TestApp app(Crates, {.size = size});
        auto& hud = app.Find<OmviraHUD>();
        const UIElement& root = *app.Hud().Root();
        // Hides the bars that are not under test, so that only the module strip, the info line,
        // the status and the toast take up room.
        for (const char* name : {"actions", "placeables"}) root.Find(name)->style.visible = false;
        for (const char* tool : {"Restart", "Tree  €10k", "Bike lane  €20k", "Bus stop  €30k", "Move"}) {
            hud.AddModuleButton(tool, {});
        }
        hud.SetInfoLine(nullptr, "Tap the floor to place it.");
        hud.ShowToast("The budget is gone and the air is still bad. Roadside plots work harder, try again.");
        // A long run without spaces offers no place to break between words.
        root.Find<Label>("status")->SetText(std::string(100, 'e'));

        // The texts have changed since the last layout and no frame runs here, so the boxes would
        // be out of date.
        app.Hud().UpdateLayout();
        // Y runs downwards: the upper bars end by 84 and the toast starts within the lowest 150,
        // which for a height of 720 leaves the band from 84 to 570.
        EXPECT_LE(root.Find("status")->Box().Max().y, 84);
        EXPECT_GE(root.Find("toast")->Box().y, size.y - 150);
    }
}

TEST(Hud, FollowsTheSafeAreaWhenThePhoneTurns) {
    // Reports a screen and a safe area that the test can change between frames. It is declared
    // before the scene, which holds its address, and so outlives it.
    struct NotchedPhone : Device {
        [[nodiscard]] Vector2Int ScreenSize() const override { return size; }
        [[nodiscard]] Rect SafeArea() const override { return safe; }

        Vector2Int size{1440, 2560};
        Rect safe{0, 40, 1440, 2420};
    } phone;
    Scene scene({.device = &phone});
    SceneObject& object = SceneObject::Create("HUD");
    // The HUD looks its elements up by name, so they have to be in the document before it is
    // initialized and the scene wakes.
    UIElement& root = *object.AddComponent<UIDocument>().Root();
    for (const char* name : {"safe-area", "status", "planes-button", "camera-button", "clear-button", "photo-button",
                             "help-button", "toast", "help-panel", "help-text", "help-close"}) {
        root.AddNew<Button>()->name = name;
    }
    root.AddNew<ScrollView>()->name = "placeables";
    auto& manager = object.AddComponent<OmviraManager>();
    object.AddComponent<OmviraHUD>().Initialize(&manager, &object.AddComponent<InteractionController>());
    scene.Wake();
    // The insets are renewed during a frame, so one has to run after each change of the device.
    // The result is left, top, right, bottom.
    const auto insetsAfterAFrame = [&] {
        scene.RunFrame(0.1);
        const Sides& insets = root.Find("safe-area")->style.padding;
        return Vector4(insets.Before(), insets.After());
    };

    // The safe area is measured from the bottom: 40 pixels are lost there and 2560 - 2460 = 100 at
    // the top. Two pixels make one layout unit, which gives 20 and 50.
    EXPECT_EQ(insetsAfterAFrame(), Vector4(0, 50, 0, 20));
    phone.size = {2560, 1440};
    phone.safe = {100, 0, 2420, 1440};
    // Turned, the same 100 and 40 pixels are lost on the left and the right.
    EXPECT_EQ(insetsAfterAFrame(), Vector4(50, 0, 20, 0));
}

TEST(ModuleHud, KeepsItemsUntilItIsBoundAndOneLineForEachOwner) {
    UIElementPtr root = std::make_shared<UIElement>();
    const UIElementPtr strip = root->AddNew();
    const LabelPtr info = root->AddNew<Label>();
    strip->name = ModuleHud::StripName;
    info->name = ModuleHud::InfoLineName;
    // Only the addresses matter, as the owners' identities; the equal values show that the
    // contents are not compared.
    const int first = 0;
    const int second = 0;

    ModuleHud modules;
    const ButtonPtr button = modules.AddButton("Start", {});
    // Adding the same button again must not put it in the strip twice.
    modules.Add(button);
    modules.SetInfoLine(&first, "A");
    modules.SetInfoLine(&second, " B ");
    // Nothing is attached before this call, which has to bring over the button and both lines
    // added so far.
    modules.Bind(root);
    EXPECT_EQ(strip->Children().size(), 1U);
    EXPECT_EQ(info->Text(), "A\nB");

    modules.SetInfoLine(&first, "C");
    // A changed line moves to the end instead of keeping its owner's place.
    EXPECT_EQ(info->Text(), "B\nC");
    modules.SetInfoLine(&first, "");
    // A text of spaces alone is trimmed to nothing and removes the line just as an empty one does.
    modules.SetInfoLine(&second, "   ");
    modules.Remove(modules.Items().front());
    EXPECT_TRUE(info->HasClass("hidden"));
    // With its last item gone, the strip is hidden so that no empty bar remains.
    EXPECT_TRUE(strip->HasClass("hidden"));
    EXPECT_FALSE(button->Parent());

    modules.SetSubtitle(&first, "earlier");
    // A null owner is an owner like the others: its subtitle covers the earlier one, which returns
    // once it is cleared.
    modules.SetSubtitle(nullptr, "later");
    EXPECT_EQ(modules.SubtitleText(), "later");
    modules.SetSubtitle(nullptr, "");
    EXPECT_EQ(modules.SubtitleText(), "earlier");
}

TEST(ModuleHud, WarnsOnceOfADocumentWithoutAStrip) {
    TestApp app(CratesWithOwnHud, HudWithout("module-buttons"));
    // A document without the strip is accepted silently until a module needs it; then two buttons
    // still give a single warning.
    EXPECT_FALSE(app.HasLogged("has no module parts"));
    app.Find<OmviraHUD>().AddModuleButton("One", {});
    app.Find<OmviraHUD>().AddModuleButton("Two", {});
    EXPECT_EQ(app.Log().Count("has no module parts"), 1);
}

TEST(EditPanel, EditsResetsAndDeletesTheSelectedObject) {
    TestApp app(Crates);
    // Ref follows the object's lifetime and tests false once it is deleted, which a plain
    // reference could not show.
    const Ref object(&PlaceAndSelect(app));
    const float height = object->Object().Position().y;
    const float yaw = object->Manipulator()->YawDegrees();
    // The configured title is blank, so another name has to stand in for it.
    EXPECT_EQ(app.Hud().Root()->Find<Label>("edit-title")->Text(), "Crate");

    // The body is expected without its markup tags. A press on the slider lands in its middle and
    // sets the value there.
    app.Play(R"(expect "Made of pine."
                press "edit-rotate-left"
                press "edit-raise"
                press "edit-raise"
                press "edit-lower"
                press "Show Card"
                expect "Hide Card"
                press "edit-scale")");
    // DeltaAngle takes the short way round, so a turn past 0 still reads as -15.
    EXPECT_NEAR(DeltaAngle(yaw, object->Manipulator()->YawDegrees()), -15.0f, 0.01f);
    // Two raises and one lower leave a single step of 0.02.
    EXPECT_NEAR(object->Object().Position().y, height + 0.02f, 1e-5f);
    // Sorted, the limits are 0.5 and 3, and their middle is (0.5 + 3) / 2 = 1.75.
    EXPECT_TRUE(app.Shows("Scale 1.75x")) << "the middle of the reversed limits";

    app.Play(R"(press "edit-reset"
                expect "Scale 1.00x"
                press "Delete")");
    EXPECT_FALSE(object);
    EXPECT_FALSE(app.Hud().FindVisible("edit-panel"));
}

TEST(EditPanel, OffersOnlyWhatTheSelectedContentAllows) {
    // Built from the source directory so that the texture is found whatever folder the test runs
    // in.
    const std::string poster = std::string(OMVIRA_SOURCE_DIR) + "/scenes/sandbox/posters/whale.png";
    TestApp app(R"({
        "objects": [ { "name": "Sign", "primitive": "cube", "position": [-0.4, 0.1, 0.4], "scale": [0.2, 0.2, 0.2],
                       "components": { "InfoCard": { "info": { "title": "Welcome", "body": "Read me." } } } } ],
        "config": { "imageTargets": [ { "name": "Map", "widthMeters": 0.3, "texture": ")" +
                poster + R"(" } ] } })");
    // Looks for visible elements only, because the panel keeps the ones that do not apply and
    // hides them.
    const auto shows = [&](std::string_view name) { return app.Hud().FindVisible(name) != nullptr; };

    app.Play(R"(tap "Sign"
                expect "Read me."
                press "Hide Card"
                expect "Show Card")");
    // An object with only an info card can be read but not moved, turned or scaled.
    EXPECT_FALSE(shows("edit-values") || shows("edit-scale") || shows("edit-rotate-left") || shows("edit-raise") ||
                 shows("edit-reset"));
    // The hidden slider has to be disabled as well.
    EXPECT_FALSE(app.Hud().Root()->Find<Slider>("edit-scale")->Enabled());
    EXPECT_FALSE(shows("edit-delete") || shows("edit-media"));

    app.Play(R"(tap "Map Content")");
    EXPECT_TRUE(shows("edit-values") && shows("edit-scale") && shows("edit-rotate-left") && shows("edit-reset"));
    EXPECT_FALSE(shows("edit-delete") || shows("edit-media")) << "image content is not deleted and has no media";
}

TEST(Hud, TheClearButtonRemovesEveryPlacedObject) {
    TestApp app(Crates);
    // The two taps are apart, so the second places another object instead of hitting the first.
    app.Play("tap 0.4 0.5\ntap 0.6 0.5");
    ASSERT_EQ(app.Manager().Registry().Count(), 2);

    app.Play(R"(press "Clear"
                expect "All placed objects removed.")");
    EXPECT_EQ(app.Manager().Registry().Count(), 0);
    // An empty registry alone would not prove that the objects themselves have gone.
    EXPECT_FALSE(app.Application().Scene().Find<OmviraObject>()) << "a placed object is still in the scene";
}

TEST(ScanPanel, FollowsTheScannerAndShowsHiddenPlanesForAScan) {
    TestApp app(Crates, {.ar = "classroom"});
    const UIElement& button = *app.Hud().Root()->Find("scan-button");
    // Starting a scan turns the hidden planes back on, seen by the button offering to hide them
    // again. The map text belongs to the diagnostics, which this config does not ask for.
    app.Play(R"(wait 1
                expect-not "Set Floor"
                press "Hide Planes"
                press "scan-button"
                expect "Finish Scan"
                expect "Hide Planes"
                wait 2
                expect "m² checked"
                expect-not "map="
                press "Set Floor"
                expect "surface"
                press "scan-reset"
                expect "Scan cleared."
                expect "0.0 m² checked")");
    EXPECT_TRUE(button.HasClass("scanning"));

    // Ends the scan at the scanner and not through the button, so the panel has to notice the
    // change by itself.
    app.Find<RoomScanner>().FinishScan();
    app.RunSeconds(0.3f);
    EXPECT_FALSE(button.HasClass("scanning") || app.Shows("Finish Scan") || app.Shows("Set Floor"));
}

TEST(ScanPanel, ShowsDiagnosticsOnlyDuringAScan) {
    // The setting alone shows nothing: the text appears with the first press of the scan button
    // and goes with the second, which ends the scan.
    TestApp app(R"({ "config": { "showScanDiagnostics": true } })", {.ar = "classroom"});
    app.Play(R"(wait 1
                expect-not "map="
                press "scan-button"
                wait 1
                expect "depth=160x90"
                press "scan-button"
                expect-not "map=")");
}

TEST(ScanPanel, SharesAnyScreenWithTheEditPanel) {
    // Small screens in both orientations, where the two panels compete for the same room.
    for (const Vector2Int& size : {Vector2Int(640, 360), Vector2Int(480, 360), Vector2Int(360, 480)}) {
        TestApp app(Crates, {.ar = "classroom", .size = size});
        app.Play("move 0 1.4 0 0 45 1\n wait 2");
        // The selection opens the edit panel before the scan starts, so both are up when the
        // buttons are checked.
        PlaceAndSelect(app);
        app.Play(R"(press "scan-button")");

        for (const char* name : {"scan-button", "scan-set-floor", "scan-reset", "edit-close", "edit-delete"}) {
            // Being visible is not enough; a button covered by the other panel or pushed off the
            // screen could not be pressed.
            EXPECT_TRUE(app.Hud().IsReachable(*app.Hud().Root()->Find(name))) << name << " at width " << size.x;
        }
    }
}

TEST(ScanPanel, IsHiddenOnTheDesktop) {
    TestApp app(Crates);
    EXPECT_FALSE(app.Shows("Scan Room"));
}

TEST(ScanPanel, DoesWithoutAnOptionalElement) {
    // Unlike scan-reset, whose absence refuses the whole document, these two may be left out and
    // scanning must still start.
    for (const std::string missing : {"scan-set-floor", "scan-debug"}) {
        TestAppOptions options = HudWithout(missing);
        options.ar = "classroom";
        TestApp app(CratesWithOwnHud, options);
        app.RunSeconds(1.0f);
        // Raises the click directly, so the result does not depend on where the button lies.
        app.Hud().Root()->Find<Button>("scan-button")->Clicked.Raise();
        EXPECT_FALSE(app.HasLogged("OmviraHUD is missing")) << missing;
        EXPECT_TRUE(app.Find<RoomScanner>().IsScanning()) << missing;
    }
}

TEST(TransformFormatter, RoundsTheYawAndShowsNoNegativeZero) {
    // -0.001 rounds to zero and must lose its sign, while -2.50 keeps it.
    EXPECT_EQ(TransformFormatter::Format({1.234f, -0.001f, -2.5f}, 90.4f, 1.0f),
              "Position  X 1.23  Y 0.00  Z -2.50 m\nRotation 90°    Scale 1.00x");
    // The extra argument is the height above the surface, which takes the place of Y, so the 9
    // does not appear. A yaw of -15 is brought into the range from 0 and reads 345.
    EXPECT_EQ(TransformFormatter::Format({-0.004f, 9.0f, 2.0f}, -0.004f, -15.0f, 0.25f),
              "Position  X 0.00  Z 2.00 m    Height above surface 0.00 m\nRotation 345°    Scale 0.25x");
    // 359.6 rounds to 360, which must read 0, so rounding comes before the wrap. 0.5 goes down to
    // 0, and 720 is two full turns.
    for (const float yaw : {359.6f, 0.5f, 720.0f}) {
        EXPECT_THAT(TransformFormatter::Format({}, yaw, 1.0f), HasSubstr("Rotation 0°"));
    }
}

}  // namespace
}  // namespace omvira
