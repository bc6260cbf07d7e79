/*
 * Holds the HUD checks that the tests of the eco games share. ExpectTidy() lays the HUD out,
 * splits the game's layer into panels and compares their boxes with each other, with the screen
 * and with the labels outside the layer. ExpectSameAfterReenable() takes a snapshot of the HUD and
 * the fog, switches the game off and on, and compares. Both walk the tree through Branch(), so
 * hidden elements are left out, and both need a game whose layer exists.
 */
#include "EcoHud.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/UIDocument.h"
#include "omvira/modules/eco/EcoGameBase.h"
#include "support/TestApp.h"

namespace omvira::EcoHud {
namespace {

using Elements = std::vector<const UIElement*>;

/// The element and all that is shown under it, in the order of the tree.
Elements Branch(const UIElement& element) {
    // A hidden element takes its whole subtree with it, even children that are marked as shown
    // themselves.
    if (!element.IsShown()) return {};
    Elements branch{&element};
    for (const UIElementPtr& child : element.Children()) {
        // Parents come before their children. ExpectSameAfterReenable() counts on this order to
        // find the layer by index.
        for (const UIElement* below : Branch(*child)) branch.push_back(below);
    }
    return branch;
}

const Label* AsLabel(const UIElement& element) {
    // Casts the pointer, so an element that is no label gives null instead of an exception.
    return dynamic_cast<const Label*>(&element);
}

/// By its first text, for messages.
std::string Describe(const UIElement& element) {
    for (const UIElement* part : Branch(element)) {
        if (const Label* label = AsLabel(*part)) return "'" + label->Text() + "'";
    }
    return "a box without text";
}

/// What is as wide as the screen is a tint, or only centres its children.
void CollectPanels(const UIElement& parent, float screenWidth, Elements& panels) {
    for (const UIElementPtr& child : parent.Children()) {
        // On a screen 1280 wide, a box of 1280 is looked through and one of 300 becomes a panel.
        // The search stops at a panel, since ExpectWhole() checks what is inside it.
        if (child->Box().width >= screenWidth) {
            CollectPanels(*child, screenWidth, panels);
        } else if (child->IsShown()) {
            panels.push_back(child.get());
        }
    }
}

/// The labels and buttons outside the game's layer.
Elements Bars(const UIElement& layer) {
    Elements bars = Branch(*layer.Parent());
    // The layer hangs under the same parent as the bars, so its own elements have to be taken out
    // again, by pointer.
    for (const UIElement* own : Branch(layer)) std::erase(bars, own);
    std::erase_if(bars, [](const UIElement* element) { return !AsLabel(*element); });
    return bars;
}

bool DrawsPlate(const UIElement& element) {
    const Style& look = element.ResolvedStyle();
    // A border shows only with both a width and a colour that is not fully transparent. A colour
    // that is not set counts as clear.
    const bool hasBorder = look.borderWidth.Total() != Vector2() && look.borderColor.value_or(Colors::Clear).a > 0.0f;
    return look.backgroundColor.value_or(Colors::Clear).a > 0.0f || hasBorder;
}

bool Holds(const Rect& outer, const Rect& inner) {
    // Layout gives fractions of a pixel, so each side may stick out by half a pixel: with an outer
    // edge at 100, 99.6 passes and 99.4 fails.
    constexpr float Slack = 0.5f;
    return glm::all(glm::greaterThanEqual(inner.Min() + Slack, outer.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max() - Slack, outer.Max()));
}

void ExpectWhole(const UIElement& panel) {
    for (const UIElement* part : Branch(panel)) {
        EXPECT_FALSE(part->isPickable) << Describe(*part) << " keeps presses from the scene";
        EXPECT_TRUE(Holds(panel.Box(), part->Box())) << Describe(*part) << " sticks out of " << Describe(panel);
        if (const Label* label = AsLabel(*part)) {
            // Measured without a width limit, the text has the size of its unwrapped lines. If
            // that does not fit the content box, the label had to wrap or clip it: text 200 wide
            // in a box of 150 fails.
            const Vector2 size = MeasureText(label->Block(Infinity));
            const Rect room = label->ContentBox();
            EXPECT_TRUE(Holds(room, {room.x, room.y, size.x, size.y})) << Describe(*part) << " is wrapped or cut off";
            EXPECT_FALSE(label->Text().empty() && DrawsPlate(*label))
                << "a label without text draws its plate at " << label->Box().x << ", " << label->Box().y;
        }
    }
}

struct Look {
    std::string text;
    Rect box;
    Style style;

    // Compares text, box and style member by member, so a move of one pixel already counts as a
    // change.
    bool operator==(const Look&) const = default;
};

std::vector<Look> LooksOf(UIDocument& hud) {
    // Boxes are only up to date after a layout, and no frame runs here to bring one.
    hud.UpdateLayout();
    std::vector<Look> looks;
    for (const UIElement* element : Branch(*hud.Root())) {
        looks.push_back({Describe(*element), element->Box(), element->style});
    }
    return looks;
}

}  // namespace

void ExpectTidy(TestApp& app) {
    app.Hud().UpdateLayout();
    const UIElementPtr layer = app.Find<EcoGameBase>().Layer();
    ASSERT_TRUE(layer);
    Elements panels;
    CollectPanels(*layer, layer->Box().width, panels);
    // Without a panel the loop below would check nothing and pass.
    EXPECT_FALSE(panels.empty());

    Elements others = Bars(*layer);
    for (const UIElement* panel : panels) {
        EXPECT_TRUE(Holds(layer->Box(), panel->Box())) << Describe(*panel) << " leaves the screen";
        ExpectWhole(*panel);
        for (const UIElement* other : others) {
            EXPECT_FALSE(panel->Box().Overlaps(other->Box())) << Describe(*panel) << " meets " << Describe(*other);
        }
        // Each panel joins the list after its own check, so every pair of panels is compared once
        // and none with itself.
        others.push_back(panel);
    }
}

void ExpectSameAfterReenable(TestApp& app) {
    EcoGameBase& game = app.Find<EcoGameBase>();
    ASSERT_TRUE(game.Layer());
    // The name, the fog and the looks are copied, because disabling takes the layer out of the
    // tree and changes the fog.
    const std::string layerName = game.Layer()->name;
    const Fog& fog = Scene::Current().Environment().fog;
    const Fog fogBefore = fog;
    const std::vector<Look> before = LooksOf(app.Hud());

    game.SetEnabled(false);
    EXPECT_FALSE(app.Hud().Root()->Find(layerName));
    EXPECT_FALSE(app.Hud().FindVisible("Restart"));
    EXPECT_TRUE(app.Hud().FindVisible("actions"));

    game.SetEnabled(true);
    // The game's buttons now follow those of other modules, so only its layer, the root's first child, is compared.
    const std::vector<Look> after = LooksOf(app.Hud());
    // Stops here if the sizes differ, as the loop below uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    // Index 0 is the root itself and the layer's branch follows it: a layer with 7 shown elements
    // covers indices 1 to 7.
    for (std::size_t i = 1; i <= Branch(*game.Layer()).size(); ++i) {
        EXPECT_TRUE(after[i] == before[i]) << before[i].text << " came back changed, as " << after[i].text;
    }
    for (const Look& look : before) {
        // The box is left out, because a button that comes back in another place in the row has
        // moved. Only elements with a text colour of their own need such a match.
        const auto isAlike = [&](const Look& other) { return other.text == look.text && other.style == look.style; };
        EXPECT_TRUE(!look.style.color || std::ranges::any_of(after, isAlike)) << look.text << " lost its tint";
    }
    EXPECT_EQ(fog, fogBefore);
}

}  // namespace omvira::EcoHud
