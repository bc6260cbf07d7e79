#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

class TestApp;

namespace app {

/// Uses the app at random; the same seed gives the same steps. Each step is printed before it is taken, most of them as
/// lines of a tour, so that the output of a run that crashes ends with what led there.
class Monkey {
public:
    static constexpr Vector2Int UsualSize{640, 360};  ///< small, since it is drawn in software

    /// Under one seed, monkeys of different names take different steps.
    Monkey(TestApp& testApp, std::string_view name, int randomSeed);

    /// Leaves no finger or key down, and every module switched on.
    void Step();
    void Draw();

    /// From now on it shuns another choice of steps and buttons. One that pressed Restart as often as anything else
    /// would never see a round end.
    void ChangeMood();

    /// Takes away what a user may pile up, so that two moments of a run can be compared.
    void TidyUp();

    [[nodiscard]] long Steps() const { return steps; }
    [[nodiscard]] long DrawnFrames() const { return drawnFrames; }

private:
    void Wait();
    void Tap();
    void TapObject();
    void Drag();
    void DragObject();
    void PressControl();
    void Pinch();
    void HoldKey();
    void Scroll();
    void Fumble();
    void Stall();
    void Pause();

    /// Each of these lasts for a few other steps.
    void RestFinger();
    void RestOnKey();
    void Resize();
    void SwitchModule();
    void LoseTracking();
    void ScanRoom();
    void Warm();
    void Meanwhile();

    void Walk();
    void FaceObject();
    void Drift();

    /// These points are fractions of the screen. Where nothing can be aimed at, they lie anywhere.
    Vector2 AnyPoint();
    Vector2 ObjectPoint();
    Vector2 ControlPoint();

    void DragFrom(const Vector2& from);
    void SetSize(Vector2Int size);
    void Play(const std::string& tourLine);
    void Push(const InputEvent& event);
    void Announce(const std::string& step);

    [[nodiscard]] bool Shuns(std::string_view what) const;
    bool Chance(float probability) { return random.Value() < probability; }
    Key AnyKey();

    template <class Items>
    auto AnyOf(const Items& items) {
        return items[random.Below(static_cast<int>(std::size(items)))];
    }

    TestApp& app;
    int seed;
    Random random;
    int mood = 0;   ///< in the first it shuns nothing
    int depth = 0;  ///< how many lasting steps are under way
    long steps = 0;
    long drawnFrames = 0;
};

}  // namespace app
