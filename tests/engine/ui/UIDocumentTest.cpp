/*
 * Drives a UIDocument in a real scene with a scripted device and a typesetter of fixed letter
 * sizes, so that each expected box can be worked out by hand. Tests build elements under the root,
 * then either read boxes after a layout or push touches and run frames. What buttons raise is
 * gathered in one string, whose order is compared as well. The panel is 1280 x 720 with y counted
 * downwards, unless a test changes the screen.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ElementKinds.h"
#include "engine/ui/UIDocument.h"
#include "support/ScriptedDevice.h"

namespace engine {

// Stands in Rect's own namespace and not in the unnamed one, because GoogleTest finds it by the
// type of its argument.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

using testing::ElementsAre;

/// Ten wide a letter and twenty tall a line.
struct CountingTypesetter : Typesetter {
    // Reads the first run alone, so a block needs at least one. Fifteen letters at a wrap width of
    // 100 are 150 long, which gives 100 wide and two lines, 40 tall.
    Vector2 Measure(const TextBlock& block) override {
        ++measured;
        const float length = 10.0f * static_cast<float>(block.runs[0].text.size());
        const float width = std::min(length, std::floor(block.wrapWidth));
        return {width, 20.0f * std::ceil(length / width)};
    }
    Image Draw(const TextBlock&, float, int) override { return {}; }

    int measured = 0;
};

struct UI : testing::Test {
    // Runs after all members are set up, so the document is already there when the scene wakes.
    UI() { scene.Wake(); }

    template <class T = UIElement>
    static std::shared_ptr<T> Sized(UIElement& parent, float width, float height) {
        auto element = parent.AddNew<T>();
        element->style.width = width;
        element->style.height = height;
        return element;
    }

    // Lays out first, since a changed style or text does not move a box until then. Boxes are in
    // panel coordinates, not relative to the parent.
    Rect BoxOf(const UIElementPtr& element) {
        document.UpdateLayout();
        return element->Box();
    }

    /// One frame, with a finger at a point of the panel.
    void Finger(TouchPhase phase, float x, float y, int id = 0) {
        // Tests count y from the top and touches count it from the bottom. No scale is applied, so
        // points fit only while panel and screen are the same size.
        scene.Input().Push(Touch{id, {x, ScreenSize().y - y}, phase});
        scene.RunFrame(0.1);
    }

    // Two frames, so that the press is handled before the release arrives.
    void Tap(float x, float y) {
        Finger(TouchPhase::Began, x, y);
        Finger(TouchPhase::Ended, x, y);
    }

    void Record(Button& button) {
        subscriptions += button.PointerDown.Subscribe([this] { events += "down "; });
        subscriptions += button.PointerUp.Subscribe([this] { events += "up "; });
        subscriptions += button.PointerCaptureLost.Subscribe([this] { events += "lost "; });
        subscriptions += button.Clicked.Subscribe([this] { events += "click "; });
    }

    ScriptedDevice device;
    CountingTypesetter typesetter;
    // Declared after the device and the typesetter because it is given their addresses, and before
    // the document, which is created in it.
    Scene scene{{.device = &device, .typesetter = &typesetter}};
    UIDocument& document = SceneObject::Create("UI").AddComponent<UIDocument>();
    UIElement& root = *document.Root();
    std::string events;
    Subscriptions subscriptions;
};

TEST_F(UI, APinnedCardFitsItsContentAndStretchesItsRows) {
    const auto card = root.AddNew();
    card->style.absolute = true;
    card->style.right = 16;
    card->style.bottom = 150;
    card->style.padding = 10;
    card->style.borderWidth.left = 5;
    const auto heading = card->AddNew<Label>("0123456789");
    const auto bar = card->AddNew();
    bar->style.direction = FlexDirection::Row;
    bar->style.alignItems = Align::End;
    bar->style.margin.top = 4;
    const auto low = Sized(*bar, 0, 6);
    const auto high = Sized(*bar, 0, 12);
    low->style.grow = 1;
    high->style.grow = 3;

    // Width is 5 + 10 + 100 + 10 = 125 and height 10 + 20 + 4 + 12 + 10 = 56. From the right edge,
    // 1280 - 16 - 125 = 1139; from the bottom, 720 - 150 - 56 = 514. The bars share the inner 100
    // as 1 to 3.
    EXPECT_EQ(BoxOf(card), (Rect{1139, 514, 125, 56}));
    EXPECT_EQ(BoxOf(low), (Rect{1154, 554, 25, 6}));
    EXPECT_EQ(BoxOf(high), (Rect{1179, 548, 75, 12}));

    heading->SetText("01234567890123");
    card->style.right.reset();
    card->style.left = Percent(50);
    card->style.translateX = Percent(-50);
    // Fourteen letters make the card 165 wide, and half of that is taken from the middle: 640 -
    // 82.5 = 557.5.
    EXPECT_EQ(BoxOf(card), (Rect{557.5f, 514, 165, 56}));
}

TEST_F(UI, ARowShrinksItsTextOrWraps) {
    const auto row = root.AddNew();
    row->style.direction = FlexDirection::Row;
    row->style.width = 200;
    row->style.gap = 10;
    const auto text = row->AddNew<Label>("012345678901234");
    text->style.shrink = 1;
    const auto fixed = Sized(*row, 90, 10);
    // The text wants 150, but 200 - 90 - 10 leaves it 100, hence two lines.
    EXPECT_EQ(BoxOf(text), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(BoxOf(row).height, 40);

    row->style.wrap = true;
    row->style.justify = Justify::Center;
    // Unshrunk, the items need 250 and break into two lines. The second starts at 20 + 10 = 30 and
    // is centred at (200 - 90) / 2 = 55.
    EXPECT_EQ(BoxOf(fixed), (Rect{55, 30, 90, 10}));

    text->style.visible = false;
    // A hidden element takes neither room nor a gap.
    EXPECT_EQ(BoxOf(fixed), (Rect{55, 0, 90, 10}));
}

TEST_F(UI, TextIsMeasuredOnlyWhenItHasChangedAndSomebodyLooks) {
    const auto label = root.AddNew<Label>("steady");
    const auto clock = root.AddNew<Label>("0");
    document.UpdateLayout();
    typesetter.measured = 0;

    // Setting an equal text or an equal style must not count as a change.
    label->SetText("steady");
    label->style = Style(label->style);
    document.UpdateLayout();
    for (int frame = 0; frame < 5; ++frame) {
        clock->SetText(std::to_string(frame + 1));
        scene.RunFrame(0.1);
    }
    EXPECT_EQ(typesetter.measured, 0);

    document.UpdateLayout();
    // Five changes of the clock cost one measurement, and the steady label none.
    EXPECT_EQ(typesetter.measured, 1);
}

TEST_F(UI, PickingFindsTheTopmostShownPickableElementAtAnyScale) {
    const auto under = Sized(root, 100, 100);
    const auto layer = root.AddNew();
    layer->style.Cover();
    layer->isPickable = false;
    const auto over = Sized(*layer, 50, 50);

    EXPECT_EQ(document.Pick({10, 10}), over);
    // The layer covers this point too, but is passed over because it is not pickable.
    EXPECT_EQ(document.Pick({60, 10}), under);
    EXPECT_EQ(document.Pick({500, 500}), nullptr);
    // The child lies beneath `over`. It stays in the tree, so the next pick is made at 30, 30,
    // outside its 20 x 20.
    EXPECT_FALSE(document.IsReachable(*Sized(*under, 20, 20)));
    layer->style.visible = false;
    EXPECT_EQ(document.Pick({30, 30}), under);

    device.screenSize = {1440, 2560};
    EXPECT_EQ(document.PanelSize(), Vector2(720, 1280));
    // The scale is 2, and y is that of the lower edge counted from the bottom: 2560 - 200.
    EXPECT_EQ(document.ScreenRect(*under), (Rect{0, 2360, 200, 200}));
}

TEST_F(UI, APressEndsInAClickOnlyWhileItKeepsItsButton) {
    const auto button = Sized<Button>(root, 100, 40);
    Record(*button);
    // Presses and releases at one point with something done in between, then shows the button and
    // adds it back for the next case.
    const auto pressWith = [&](const std::function<void()>& meanwhile) {
        events.clear();
        Finger(TouchPhase::Began, 10, 10);
        meanwhile();
        Finger(TouchPhase::Ended, 10, 10);
        EXPECT_FALSE(button->IsPressed());
        button->style.visible.reset();
        root.Add(button);
        return events;
    };

    EXPECT_EQ(pressWith([] {}), "down up click ");
    // A second finger neither takes over the press nor ends it.
    EXPECT_EQ(pressWith([&] { Finger(TouchPhase::Began, 20, 20, 1); }), "down up click ");
    EXPECT_EQ(pressWith([&] { Finger(TouchPhase::Held, 300, 10); }), "down lost ");
    EXPECT_EQ(pressWith([&] { Finger(TouchPhase::Canceled, 10, 10); }), "down lost ");
    EXPECT_EQ(pressWith([&] { button->style.visible = false; }), "down lost ");
    EXPECT_EQ(pressWith([&] { button->RemoveFromParent(); }), "down lost ");
    root.SetEnabled(false);
    EXPECT_EQ(pressWith([] {}), "");
}

TEST_F(UI, ACallbackMayDropItsOwnButtonAndSwitchOffTheDocument) {
    ButtonPtr button = Sized<Button>(root, 100, 40);
    const std::weak_ptr<Button> watched = button;
    subscriptions += button->PointerDown.Subscribe([&] {
        // Empties the test's pointer before the removal, so the button loses both owners while its
        // own event is being raised. `watched` tells whether anything still holds it after the
        // tap.
        std::exchange(button, nullptr)->RemoveFromParent();
        document.SetEnabled(false);
    });
    Tap(10, 10);
    EXPECT_TRUE(watched.expired());
}

TEST_F(UI, OnlyTheUserRaisesASlidersChange) {
    const auto slider = Sized<Slider>(root, 200, 30);
    std::vector<float> changes;
    subscriptions += slider->Changed.Subscribe([&](float value) { changes.push_back(value); });
    slider->SetRange(1, 5);
    slider->SetValue(9);
    EXPECT_EQ(slider->Value(), 5);

    Finger(TouchPhase::Began, 50, 10);
    Finger(TouchPhase::Held, 100, 300);
    Finger(TouchPhase::Ended, -40, 300);
    // On 200 wide for 1 to 5, x = 50 gives 1 + 4 * 50 / 200 = 2. The finger may leave the slider,
    // and -40 is held at the minimum. SetRange and SetValue have added nothing.
    EXPECT_THAT(changes, ElementsAre(2, 3, 1));
}

TEST_F(UI, DraggingAScrollViewTakesThePressFromItsButton) {
    const auto view = Sized<ScrollView>(root, 150, 40);
    Record(*Sized<Button>(*view, 100, 40));
    const auto second = Sized<Button>(*view, 100, 40);
    // The second button reaches from 100 to 200, but the view cuts it off at 150.
    EXPECT_EQ(document.Pick({170, 10}), nullptr);

    Finger(TouchPhase::Began, 90, 10);
    Finger(TouchPhase::Held, 60, 10);
    Finger(TouchPhase::Ended, 5, 10);
    EXPECT_EQ(events, "down lost ");
    // The finger went 85 to the left, but 200 of content in a view of 150 scrolls by 50 at most.
    EXPECT_EQ(BoxOf(second).Max().x, 150);
}

TEST_F(UI, AScheduledCallComesOnceUnlessItIsCancelled) {
    Subscription cancelled;
    const Subscription kept = root.Schedule(250, [&] {
        events += "kept ";
        // Both calls fall due in the same frame, so the second is cancelled when its time has
        // already come.
        cancelled.Reset();
    });
    cancelled = root.Schedule(250, [&] { events += "cancelled "; });
    scene.RunFrame(0.2);
    EXPECT_EQ(events, "");
    scene.RunFrame(0.1);
    scene.RunFrame(1.0);
    EXPECT_EQ(events, "kept ");
}

TEST_F(UI, SelectorsMatchKindsNamesClassesStatesAndAncestors) {
    const auto bar = root.AddNew();
    bar->name = "bar";
    const auto button = bar->AddNew()->AddNew<Button>();
    button->AddClass("on");
    bar->SetEnabled(false);

    // The button is two levels below the bar, and counts as disabled through it. The flag given to
    // Matches decides :portrait, which is why that selector is in both lists.
    for (const char* text : {"Button", "#bar .on", "Element#bar Button.on:disabled", ".on:portrait"}) {
        EXPECT_TRUE(Selector::TryParse(text).value().Matches(*button, true)) << text;
    }
    // One ancestor cannot stand for both parts of "#bar #bar .on".
    for (const char* text : {"Label", "#bar", ".on #bar", "#bar #bar .on", ".on:hover", ".on:portrait"}) {
        EXPECT_FALSE(Selector::TryParse(text).value().Matches(*button, false)) << text;
    }
    for (const char* text : {"", " ", "#", "Buton", ".on:hovered"}) EXPECT_FALSE(Selector::TryParse(text)) << text;
}

}  // namespace
}  // namespace engine
