/*
 * Plays random input against a running app, reproducibly for a given seed and name. `Step` draws
 * one habit by weight; most habits write a tour line and hand it to `Play`, while others push raw
 * events or call the app directly. Habits that last, such as a resting finger or a lost tracking,
 * run further steps through `Meanwhile` before they undo themselves, so states overlap to a
 * limited depth. A mood makes the monkey shun some habits and controls for as long as it holds.
 * Each step is printed before it happens.
 */
#include "app/monkey/Monkey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Machine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDocument.h"
#include "engine/ui/UIPointers.h"
#include "omvira/core/OmviraManager.h"
#include "omvira/modules/OmviraModule.h"
#include "omvira/scanner/RoomScanner.h"
#include "support/TestApp.h"

namespace app {
namespace {

// At depth 0 and 1 a habit may last, at depth 2 none may, so at most two are under way at once.
constexpr int MaxDepth = 2;
constexpr int MaxStepsMeanwhile = 5;
// `Fumble` uses the ids 0 to 3 and `RestFinger` those from 4 up. If they overlapped, the end of a
// fumble would lift a resting finger.
constexpr int Fingers = 4;
constexpr float ShunnedShare = 0.4f;
constexpr float FreeRadius = 1.5f;  ///< metres round the classroom's origin

constexpr Vector2Int Sizes[] = {{1, 1},    {2, 3},    {16, 16},   {1, 600},   {600, 1},   {24, 900},
                                {900, 24}, {97, 131}, {360, 640}, {500, 500}, {333, 777}, {1280, 720}};
constexpr MouseButton MouseButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
constexpr TouchPhase Phases[] = {TouchPhase::Began, TouchPhase::Held, TouchPhase::Ended, TouchPhase::Canceled};

// The result depends on every letter and its place: seed 1 with "a" gives 1 * 131 + 97 = 228. Long
// names overflow, which merely wraps in an unsigned type.
std::uint64_t Mix(int seed, std::string_view name) {
    auto mixed = static_cast<std::uint64_t>(seed);
    for (const unsigned char letter : name) mixed = mixed * 131 + letter;
    return mixed;
}

// A hidden element hides its whole branch, so the search stops there. An unreachable one is only
// left out itself, and its children are still searched.
void CollectControls(UIDocument& hud, const UIElementPtr& element, std::vector<UIElementPtr>& controls) {
    if (!element->IsShown()) return;
    if (UIPointers::ControlOf(element.get()) == element && hud.IsReachable(*element)) controls.push_back(element);
    for (const UIElementPtr& child : element->Children()) CollectControls(hud, child, controls);
}

std::vector<Vector3> ColliderCenters() {
    std::vector<Vector3> centers;
    for (const Collider* collider : Scene::Current().FindAll<Collider>()) {
        centers.push_back(collider->Object().TransformPoint(collider->center));
    }
    return centers;
}

Vector2 OnScreen(const Vector2& fraction) {
    return glm::clamp(fraction, 0.0f, 1.0f);
}

std::string Words(const Vector2& point) {
    return fmt::format("{:.4f} {:.4f}", point.x, point.y);
}

std::string MoveLine(const Vector3& to, float yaw, float pitch, float seconds) {
    return fmt::format("move {:.2f} {:.2f} {:.2f} {:.0f} {:.0f} {:.1f}", to.x, to.y, to.z, yaw, pitch, seconds);
}

}  // namespace

// The name goes into the seed, so that monkeys with different names take different ways under the
// same seed.
Monkey::Monkey(TestApp& testApp, std::string_view name, int randomSeed)
    : app(testApp), seed(randomSeed), random(Mix(randomSeed, name)) {}

void Monkey::Step() {
    struct Habit {
        void (Monkey::*step)();
        int weight;
        bool isPossible = true;
    };
    const bool isAR = !app.Application().Options().arRoom.empty();
    const bool mayLast = depth < MaxDepth;
    const Habit habits[] = {{&Monkey::PressControl, 28},
                            {&Monkey::TapObject, 20},
                            {&Monkey::Tap, 10},
                            {&Monkey::DragObject, 5},
                            {&Monkey::Drag, 4},
                            {&Monkey::Pinch, 3},
                            {&Monkey::HoldKey, 5},
                            {&Monkey::Scroll, 2},
                            {&Monkey::Fumble, 3},
                            {&Monkey::Wait, 4},
                            {&Monkey::Stall, 1},
                            {&Monkey::Pause, 1},
                            {&Monkey::Draw, 3},
                            {&Monkey::RestFinger, 2, mayLast},
                            {&Monkey::RestOnKey, 1, mayLast},
                            {&Monkey::Resize, 2, mayLast},
                            {&Monkey::SwitchModule, 2, mayLast},
                            {&Monkey::LoseTracking, 1, mayLast && isAR},
                            {&Monkey::ScanRoom, 1, mayLast && isAR},
                            {&Monkey::Warm, 1, mayLast && isAR},
                            {&Monkey::Walk, 5, isAR},
                            {&Monkey::FaceObject, 4, isAR},
                            {&Monkey::Drift, 1, isAR}};

    // One lot for `Wait` is there whatever the mood, so the draw is never empty. At depth 0,
    // without AR or a mood, the weights add up to 96, and `PressControl` has 28 of 97 lots.
    std::vector<void (Monkey::*)()> lots{&Monkey::Wait};
    for (std::size_t i = 0; i < std::size(habits); ++i) {
        // A habit is shunned by its index, so a new entry in the middle of the table changes what
        // a given seed does.
        if (habits[i].isPossible && !Shuns(std::to_string(i)))
            lots.insert(lots.end(), habits[i].weight, habits[i].step);
    }
    (this->*AnyOf(lots))();
}

void Monkey::ChangeMood() {
    // Starts at 1, since `Shuns` takes 0 for no mood at all.
    mood = 1 + random.Below(1'000'000);
}

void Monkey::Draw() {
    Announce("draw");
    ++drawnFrames;
    EXPECT_EQ(app.Picture().width, app.Application().Machine().window.Size().x);
}

void Monkey::TidyUp() {
    Announce("tidy up");
    app.Manager().ClearPlacedObjects();
    app.Manager().RoomScanner()->ResetScan();
    app.Manager().RoomScanner()->FinishScan();
    app.RunSeconds(0.5f);
    Draw();
}

void Monkey::Wait() {
    Play(fmt::format("wait {:.1f}", random.Range(0.0f, Chance(0.1f) ? 10.0f : 2.0f)));
}

void Monkey::Tap() {
    Play("tap " + Words(AnyPoint()));
}

void Monkey::TapObject() {
    Play("tap " + Words(ObjectPoint()));
}

void Monkey::Drag() {
    DragFrom(AnyPoint());
}

void Monkey::DragObject() {
    DragFrom(ObjectPoint());
}

void Monkey::PressControl() {
    const Vector2 point = ControlPoint();
    // One press in ten becomes a drag. Of the other nine, eight in ten are taps, which makes 72 %
    // of all; the last 18 % hold still, as a drag from a point to itself.
    if (Chance(0.1f)) return DragFrom(point);
    if (Chance(0.8f)) return Play("tap " + Words(point));
    Play(fmt::format("drag {0} {0} {1:.1f}", Words(point), random.Range(0.2f, 2.0f)));
}

void Monkey::Pinch() {
    // The exponential makes shrinking as likely as growing: factors run from about 0.14 to 7.39,
    // with 1 in the middle.
    const float factor = std::exp(random.Range(-2.0f, 2.0f));
    const float degrees = random.Range(-400.0f, 400.0f);
    Play(fmt::format("pinch {:.2f} {:.0f} {:.1f}", factor, degrees, random.Range(0.0f, 0.7f)));
}

void Monkey::HoldKey() {
    // F brings the view back from wherever the other keys have taken it.
    const Key key = Chance(0.3f) ? Key::F : AnyKey();
    Play(fmt::format("key {} {:.1f}", NameOf(key), random.Range(0.0f, 1.0f)));
}

void Monkey::Scroll() {
    const int notches = random.Below(21) - 10;
    Play(fmt::format("scroll {}{}", notches, Chance(0.3f) ? " shift" : ""));
}

/// All fingers, buttons and keys at once, in any order and also off the screen.
void Monkey::Fumble() {
    Announce("fumble");
    // One key for the whole fumble, so that a single release at the end is enough.
    const Key key = AnyKey();
    for (int events = 0; events < 30; ++events) {
        // The last choice stretches the screen to fractions from -0.2 to 1.2, so that some points
        // fall outside it.
        const Vector2 aim = Chance(0.3f) ? ControlPoint() : Chance(0.5f) ? ObjectPoint() : AnyPoint() * 1.4f - 0.2f;
        const Vector2 point = aim * ScreenSize();
        // All six events are made, and use up random numbers, before one is picked. The second
        // touch makes fingers go down more often than the four phases alone would.
        const InputEvent choices[] = {Touch{random.Below(Fingers), point, AnyOf(Phases)},
                                      Touch{random.Below(Fingers), point, TouchPhase::Began},
                                      MouseMove{point},
                                      MouseButtonChange{AnyOf(MouseButtons), Chance(0.5f)},
                                      MouseScroll{random.Range(-3.0f, 3.0f)},
                                      KeyChange{key, Chance(0.5f)}};
        Push(AnyOf(choices));
        // Runs no frame or one, so several events can arrive within the same frame.
        app.RunFrames(random.Below(2));
    }

    // Lifts everything, whether it is down or not: 4 fingers, 3 buttons and a key make 8 releases,
    // well within the frames that follow.
    for (int finger = 0; finger < Fingers; ++finger) Push(Touch{finger, {}, TouchPhase::Canceled});
    for (const MouseButton button : MouseButtons) Push(MouseButtonChange{button, false});
    Push(KeyChange{key, false});
    // Each release takes a frame of its own.
    app.RunFrames(20);
}

void Monkey::Stall() {
    const float seconds = Chance(0.3f) ? 0.0f : random.Range(0.0f, 3.0f);
    Announce(fmt::format("one frame of {:.2f} s", seconds));
    // Goes past the tour player, as this has to be one single frame, however long, and sometimes
    // one of no length.
    app.Application().Scene().RunFrame(seconds);
}

void Monkey::Pause() {
    Play(fmt::format("device pause {:.1f}", random.Range(0.0f, 5.0f)));
}

void Monkey::RestFinger() {
    const Vector2 at = Chance(0.5f) ? ControlPoint() : ObjectPoint();
    // The depth keeps nested fingers apart: the outer one gets id 4, one that rests during it gets
    // 5.
    const Touch touch{Fingers + depth, at * ScreenSize()};
    Announce("rest a finger on " + Words(at));
    Push(touch);
    Meanwhile();
    Announce("lift that finger");
    Push(Touch{touch.id, touch.position, Chance(0.8f) ? TouchPhase::Ended : TouchPhase::Canceled});
    app.RunFrames(2);
}

void Monkey::RestOnKey() {
    const Key key = AnyKey();
    Announce(fmt::format("hold {} down", NameOf(key)));
    Push(KeyChange{key, true});
    Meanwhile();
    Announce(fmt::format("let {} go", NameOf(key)));
    Push(KeyChange{key, false});
    app.RunFrames(2);
}

void Monkey::Resize() {
    // Each call restores the size that it found, so nested resizes unwind in reverse order.
    const Vector2Int before = app.Application().Machine().window.Size();
    SetSize(AnyOf(Sizes));
    app.RunFrames(1);
    if (Chance(0.5f)) Draw();
    Meanwhile();
    SetSize(before);
}

void Monkey::SwitchModule() {
    const auto modules = app.Application().Scene().FindAll<omvira::OmviraModule>();
    if (modules.empty()) return;

    // The steps in between may destroy the module, for instance when they clear what was placed.
    // Hence a `Ref`, which `turn` tests before each use.
    const Ref<Component> module = AnyOf(modules);
    const bool withObject = Chance(0.5f);
    const auto turn = [&](bool isOn) {
        if (!module) return;
        // Through a reference to the base, typeid gives the module's actual type, which names it
        // in the log.
        const Component& component = *module;
        Announce(fmt::format("switch {} {}{}", isOn ? "on" : "off", withObject ? "the object of " : "",
                             ComponentName(typeid(component))));
        withObject ? module->Object().SetActive(isOn) : module->SetEnabled(isOn);
    };
    turn(false);
    Meanwhile();
    turn(true);
}

void Monkey::LoseTracking() {
    Play("device tracking lost");
    Meanwhile();
    Play("device tracking back");
}

/// Chance alone would seldom turn the phone slowly enough for a model of the room.
void Monkey::ScanRoom() {
    Announce("start a scan");
    app.Manager().RoomScanner()->StartScan();
    // Ends at 60 so that the turn of 120 degrees stays within 180. It takes 3 seconds, or 40
    // degrees a second.
    const float yaw = random.Range(-180.0f, 60.0f);
    Play(MoveLine({0.0f, 1.4f, 0.0f}, yaw, 35.0f, 0.3f));
    Play(MoveLine({0.2f, 1.4f, 0.2f}, yaw + 120.0f, 35.0f, 3.0f));
    Meanwhile();
    Announce("finish the scan");
    app.Manager().RoomScanner()->FinishScan();
}

void Monkey::Warm() {
    Play(fmt::format("device thermal {}", random.Below(ar::SimulatedAndroid::MaxThermalStatus + 1)));
    Meanwhile();
    Play("device thermal 0");
}

void Monkey::Meanwhile() {
    ++depth;
    // The number of steps, 0 to 5, is drawn once, before the first of them. The depth must be back
    // at its old value afterwards, or lasting habits would die out.
    for (int left = random.Below(MaxStepsMeanwhile + 1); left > 0; --left) Step();
    --depth;
}

/// Now and then into the furniture, or out through a wall.
void Monkey::Walk() {
    const float reach = Chance(0.1f) ? 3.0f * FreeRadius : FreeRadius;
    const Vector3 to{random.Range(-reach, reach), random.Range(0.3f, 2.0f), random.Range(-reach, reach)};
    const float yaw = random.Range(-180.0f, 180.0f);
    // One time in five the pitch is exactly -90, 0 or 90, where straight up and straight down are
    // the edge cases for a view's angles.
    const float pitch = Chance(0.2f) ? 90.0f * static_cast<float>(random.Below(3) - 1) : random.Range(-10.0f, 60.0f);
    Play(MoveLine(to, yaw, pitch, random.Range(0.0f, 2.5f)));
}

void Monkey::FaceObject() {
    const std::vector<Vector3> centers = ColliderCenters();
    if (centers.empty()) return Walk();

    const Vector3 eye{0.0f, 1.4f, 0.0f};
    const Vector3 angles = EulerAngles(LookRotation(AnyOf(centers) - eye));
    Play(MoveLine(eye, DeltaAngle(0.0f, angles.y), DeltaAngle(0.0f, angles.x), random.Range(0.0f, 1.0f)));
}

void Monkey::Drift() {
    const float scale = Chance(0.5f) ? 0.03f : 0.3f;
    const Vector4 drift{random.Range(-scale, scale), random.Range(-scale, scale), random.Range(-scale, scale),
                        random.Range(-scale, scale) * 30.0f};
    Play(fmt::format("device drift {:.3f} {:.3f} {:.3f} {:.1f}", drift.x, drift.y, drift.z, drift.w));
}

Vector2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y. As arguments of a plain call their order
    // would be up to the compiler, and a seed would not replay everywhere.
    return {random.Value(), random.Value()};
}

Vector2 Monkey::ObjectPoint() {
    const Camera* camera = Camera::Main();
    if (!camera) return AnyPoint();

    std::vector<Vector2> points;
    for (const Vector3& center : ColliderCenters()) {
        const auto pixel = camera->TryWorldToScreenPoint(center);
        if (!pixel) continue;
        const Vector2 point = *pixel / ScreenSize();
        // Keeps only points that clamping leaves unchanged, which are those with both fractions
        // from 0 to 1.
        if (point == OnScreen(point)) points.push_back(point);
    }
    return points.empty() ? AnyPoint() : AnyOf(points);
}

Vector2 Monkey::ControlPoint() {
    UIDocument& hud = app.Hud();
    // Has to come before the controls are collected, as the window or the HUD may have changed
    // since the last frame.
    hud.UpdateLayout();
    std::vector<UIElementPtr> controls;
    CollectControls(hud, hud.Root(), controls);
    // The last one left may be the only way out of a dialog.
    if (controls.size() > 1) {
        const bool mayTakePhoto = Chance(0.2f);  // it is slow
        std::erase_if(controls, [&](const UIElementPtr& control) {
            const auto* button = dynamic_cast<const Button*>(control.get());
            // A button goes by its text and any other control by its name, so buttons with the
            // same text are shunned together. This may remove every control, which the check below
            // catches.
            return Shuns(button ? button->Text() : control->name) || (control->name == "photo-button" && !mayTakePhoto);
        });
    }
    if (controls.empty()) return AnyPoint();
    return OnScreen(hud.ScreenRect(*AnyOf(controls)).Center() / ScreenSize());
}

void Monkey::DragFrom(const Vector2& from) {
    constexpr std::string_view Buttons[] = {"", "", "", "", " right", " middle"};
    // Half of the drags cover only 15 % of the way to a random point, as short ones would
    // otherwise be rare.
    const Vector2 to = Chance(0.5f) ? AnyPoint() : Lerp(from, AnyPoint(), 0.15f);
    const std::string_view button = AnyOf(Buttons);
    Play(fmt::format("drag {} {} {:.1f}{}", Words(from), Words(to), random.Range(0.0f, 1.0f), button));
}

void Monkey::SetSize(Vector2Int size) {
    Announce(fmt::format("resize to {}x{}", size.x, size.y));
    app.Application().Machine().window.SetSize(size);
}

void Monkey::Play(const std::string& tourLine) {
    // Printed first, so that after a crash the last line in the log is the step that caused it.
    Announce(tourLine);
    app.Play(tourLine);
}

void Monkey::Push(const InputEvent& event) {
    app.Application().Scene().Input().Push(event);
}

void Monkey::Announce(const std::string& step) {
    ++steps;
    fmt::print(stderr, "[seed {}, {:.2f} s] {}\n", seed, app.Application().Scene().Seconds(), step);
}

bool Monkey::Shuns(std::string_view what) const {
    // Draws from a generator of its own, so the answer stays the same while the mood lasts and
    // asking does not disturb the sequence of `random`.
    return mood != 0 && Random(Mix(mood, what)).Value() < ShunnedShare;
}

Key Monkey::AnyKey() {
    // The cast needs the keys to be numbered from 0 without gaps, one for each name.
    return static_cast<Key>(random.Below(static_cast<int>(NamesOf(Key{}).size())));
}

}  // namespace app
