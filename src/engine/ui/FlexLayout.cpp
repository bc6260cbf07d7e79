/*
 * Lays out a tree in two interleaved passes. `Place` fixes an element's box, has `FlowChildren`
 * size and position the children within its content, and then calls itself for each of them. Sizes
 * come from `Measure`, which goes down through `MeasureContent` and `FlowChildren` again wherever
 * the content decides a length. Absolute children are left out of the flow and placed last,
 * against the finished box of their parent. Results of measuring are kept on the elements, since
 * one pass may ask for the same size several times.
 */
#include "engine/ui/FlexLayout.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// A length that the content decides.
constexpr float Open = -1.0f;
// The axes index a `Vector2` and add up to 1, which `CrossAxis` relies on.
constexpr int X = 0;
constexpr int Y = 1;
constexpr std::size_t KeptMeasurements = 8;

int MainAxis(const Style& style) {
    return style.direction == FlexDirection::Row ? X : Y;
}

int CrossAxis(const Style& style) {
    return 1 - MainAxis(style);
}

float Limited(const Style& style, int axis, float length) {
    const float most = (axis == X ? style.maxWidth : style.maxHeight).value_or(Infinity);
    const float least = (axis == X ? style.minWidth : style.minHeight).value_or(0.0f);
    // The minimum is applied last and so wins: at least 50 and at most 30 gives 50.
    return std::max(std::min(length, most), least);
}

Align AlignOf(const Style& child, const Style& parent) {
    return child.alignSelf.value_or(parent.alignItems.value_or(Align::Stretch));
}

bool Stretches(const Style& child, const Style& parent) {
    // A length of the child's own across the direction keeps it from being stretched.
    return AlignOf(child, parent) == Align::Stretch && !(CrossAxis(parent) == X ? child.width : child.height);
}

/// The share of the free room that goes before what is aligned.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    if (alignment == Alignment::Center) return 0.5f;
    return alignment == Alignment::End ? 1.0f : 0.0f;
}

bool IsAbsolute(const UIElement& element) {
    return element.ResolvedStyle().absolute.value_or(false);
}

float Resolved(const std::optional<Offset>& offset, float whole) {
    return offset ? offset->Within(whole) : 0.0f;
}

}  // namespace

void FlexLayout::Place(UIElement& element, const Rect& box) {
    element.box = box;
    // The shift comes after the flow of the parent, so siblings keep their places, but before the
    // children are placed, so they move along.
    element.box.x += Resolved(element.resolved.translateX, box.width);

    const Rect content = element.ContentBox();
    const Flow flow = FlowChildren(element, content.Size(), content.width);
    Vector2 origin = content.Min();
    if (auto* view = dynamic_cast<ScrollView*>(&element)) {
        const float overflow = flow.extent.x - content.width;
        view->overflow = overflow > LayoutSlack ? overflow : 0.0f;
        // Content that shrinks pulls the view back: an offset of 50 becomes 30 when only 30 still
        // overflow.
        view->offset = std::min(view->offset, view->overflow);
        origin.x -= view->offset;
    }

    for (const Item& item : flow.items) {
        const Vector2 corner = origin + item.position;
        Place(*item.element, {corner.x, corner.y, item.size.x, item.size.y});
    }
    for (const UIElementPtr& child : element.children) {
        if (child->IsShown() && IsAbsolute(*child)) PlaceAbsolute(*child, element);
    }
}

Vector2 FlexLayout::Item::SizeWithMargin() const {
    return size + element->ResolvedStyle().margin.Total();
}

Vector2 FlexLayout::Measure(UIElement& element, const Vector2& given, float room) {
    for (const UIElement::Measurement& known : element.measurements) {
        // The key holds neither style nor content, so a kept size is right only while those stay
        // as they were.
        if (known.given == given && known.room == room) return known.size;
    }

    const Style& style = element.resolved;
    const Vector2 frame = style.FrameTotal();
    // A length that is given is taken as it is. The callers have already put it through `Limited`.
    Vector2 size = given;
    if (size.x == Open) {
        const float most = Limited(style, X, room);
        // Called only when the style sets no width, which spares measuring the content. With a
        // room of 200 and a frame of 20, the content may take 180. If it needs 120, the element is
        // 140 wide.
        const auto fitted = [&] { return std::min(MeasureContent(element, Open, most - frame.x).x + frame.x, most); };
        size.x = Limited(style, X, style.width ? *style.width : fitted());
    }
    // The height comes second because wrapped content can only be measured once its width is
    // known.
    if (size.y == Open) {
        const float width = std::max(0.0f, size.x - frame.x);
        size.y = Limited(style, Y, style.height ? *style.height : MeasureContent(element, width, width).y + frame.y);
    }

    if (element.measurements.size() == KeptMeasurements) element.measurements.clear();
    element.measurements.push_back({given, room, size});
    return size;
}

Vector2 FlexLayout::MeasureContent(UIElement& element, float width, float room) {
    const auto* label = dynamic_cast<const Label*>(&element);
    // A label that has children is measured by them, and its own text does not count.
    if (label && element.children.empty()) return MeasureText(label->Block(room + LayoutSlack));
    return FlowChildren(element, {width, Open}, room).extent;
}

FlexLayout::Flow FlexLayout::FlowChildren(UIElement& parent, const Vector2& contentSize, float room) {
    const Style& style = parent.resolved;
    const int main = MainAxis(style);
    const int cross = CrossAxis(style);
    const float gap = style.gap.value_or(0.0f);
    const bool wraps = main == X && style.wrap.value_or(false);

    Flow flow{MeasureChildren(parent, contentSize.x, room)};
    float lineStart = 0.0f;
    for (std::span<Item> rest = flow.items; !rest.empty();) {
        const std::span<Item> line = rest.first(wraps ? CountFitting(rest, gap, room) : rest.size());
        rest = rest.subspan(line.size());

        // An open length has no free room to share out, so the items keep their measured sizes.
        if (contentSize[main] != Open) Flex(line, main, contentSize[main] - LengthOf(line, main, gap));
        // Measured again, since flexing has changed the items and their limits may have kept them
        // from filling the line.
        const float length = LengthOf(line, main, gap);
        PlaceAlong(line, style, contentSize[main] == Open ? length : contentSize[main]);

        float thickness = 0.0f;
        for (const Item& item : line) thickness = std::max(thickness, item.SizeWithMargin()[cross]);
        // A single line that cannot wrap gets the whole known thickness, so that its items align
        // within the box. Lines of a wrapping row get only their own.
        PlaceAcross(line, style, lineStart, wraps || contentSize[cross] == Open ? thickness : contentSize[cross]);

        flow.extent[main] = std::max(flow.extent[main], length);
        // Leaves out the gap after the last line: lines of 20 and 30 with a gap of 5 start at 0
        // and 25, and extend to 55.
        flow.extent[cross] = lineStart + thickness;
        lineStart += thickness + gap;
    }
    return flow;
}

std::vector<FlexLayout::Item> FlexLayout::MeasureChildren(UIElement& parent, float contentWidth, float room) {
    std::vector<Item> items;
    for (const UIElementPtr& child : parent.children) {
        if (!child->IsShown() || IsAbsolute(*child)) continue;
        const Style& style = child->resolved;
        const float childRoom = room - style.margin.Total().x;
        // In a column of known width a stretched child gets its width now, so that its height is
        // measured for the width it will really have.
        const bool fills = contentWidth != Open && MainAxis(parent.resolved) == Y && Stretches(style, parent.resolved);
        items.push_back({child.get(), Measure(*child, {fills ? Limited(style, X, childRoom) : Open, Open}, childRoom)});
    }
    return items;
}

std::size_t FlexLayout::CountFitting(std::span<const Item> items, float gap, float room) {
    // Takes one item even if it is too wide, or the loop in `FlowChildren` would never end. Three
    // items of 60 with a gap of 10 in a room of 150 give 2, as 130 fits and 200 does not.
    std::size_t count = 1;
    while (count < items.size() && LengthOf(items.first(count + 1), X, gap) <= room + LayoutSlack) ++count;
    return count;
}

float FlexLayout::LengthOf(std::span<const Item> line, int axis, float gap) {
    // Cancels the gap that the loop adds after the last item, so the line must not be empty. Three
    // items of 20 with a gap of 5 give 70.
    float length = -gap;
    for (const Item& item : line) length += item.SizeWithMargin()[axis] + gap;
    return length;
}

void FlexLayout::Flex(std::span<Item> line, int axis, float freeLength) {
    const auto shareOf = [&](const Item& item) {
        const Style& style = item.element->resolved;
        // Free room of 90 between items that grow by 1 and 2 is split into 30 and 60. Shrinking
        // goes by the shares alone, whatever the sizes of the items. What a limit holds back is
        // not passed on to the others.
        return (freeLength > 0.0f ? style.grow : style.shrink).value_or(0.0f);
    };
    float shares = 0.0f;
    for (const Item& item : line) shares += shareOf(item);

    for (Item& item : line) {
        // Also keeps a line without any shares from dividing by zero.
        if (shareOf(item) <= 0.0f) continue;
        item.size[axis] = Limited(item.element->resolved, axis, item.size[axis] + freeLength * shareOf(item) / shares);
        // A new width can wrap the content differently, so the height is measured again.
        if (axis == X) item.size = Measure(*item.element, {item.size.x, Open}, item.size.x);
    }
}

void FlexLayout::PlaceAlong(std::span<Item> line, const Style& parent, float length) {
    const int axis = MainAxis(parent);
    const float gap = parent.gap.value_or(0.0f);
    float next = (length - LengthOf(line, axis, gap)) * LeadingShare(parent.justify.value_or(Justify::Start));
    for (Item& item : line) {
        item.position[axis] = next + item.element->resolved.margin.Before()[axis];
        next += item.SizeWithMargin()[axis] + gap;
    }
}

void FlexLayout::PlaceAcross(std::span<Item> line, const Style& parent, float start, float thickness) {
    const int axis = CrossAxis(parent);
    for (Item& item : line) {
        const Style& style = item.element->resolved;
        // A limit may keep the item thinner than the line. It then lies at the start, as
        // `LeadingShare` is 0 for `Stretch`.
        if (Stretches(style, parent)) item.size[axis] = Limited(style, axis, thickness - style.margin.Total()[axis]);
        const float freeLength = thickness - item.SizeWithMargin()[axis];
        item.position[axis] = start + style.margin.Before()[axis] + freeLength * LeadingShare(AlignOf(style, parent));
    }
}

void FlexLayout::PlaceAbsolute(UIElement& child, const UIElement& parent) {
    const Style& style = child.resolved;
    const Sides& border = parent.resolved.borderWidth;
    // The inside of the border. The parent's padding does not move absolute children.
    const Vector2 whole = parent.box.Size() - border.Total();
    const Vector2 before = Vector2(Resolved(style.left, whole.x), Resolved(style.top, whole.y)) + style.margin.Before();
    const Vector2 after =
        Vector2(Resolved(style.right, whole.x), Resolved(style.bottom, whole.y)) + style.margin.After();
    const Vector2 room = whole - before - after;

    // Offsets on both sides decide a length that the style leaves unset. Otherwise it stays open
    // for `Measure`.
    const Vector2 given(style.left && style.right && !style.width ? Limited(style, X, room.x) : Open,
                        style.top && style.bottom && !style.height ? Limited(style, Y, room.y) : Open);
    const Vector2 size = Measure(child, given, room.x);
    // 1 on an axis where only the far side is set, else 0. In a whole of 200, a child 50 wide with
    // `right` at 10 has a room of 190 and starts at 140.
    const Vector2 holdsToFarSide(style.right && !style.left, style.bottom && !style.top);
    const Vector2 corner = parent.box.Min() + border.Before() + before + (room - size) * holdsToFarSide;
    Place(child, {corner.x, corner.y, size.x, size.y});
}

}  // namespace engine
