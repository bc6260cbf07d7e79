/*
 * Records the order in which a scene calls its components and compares it with the expected text.
 * Probes append to one shared trace, a hook lets a test interfere in the middle of a call, and
 * Frame returns just what one frame added. Routines write to the same trace, so their steps can be
 * placed among the component calls. The last test leaves the trace aside and checks how poses pass
 * from parent to child.
 */
#include <stdexcept>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "support/Near.h"

namespace engine {
namespace {

/// Writes its calls into a shared trace, and runs a hook on one of them.
class Probe : public Component {
public:
    // The probe keeps a reference to the trace, which must therefore outlive it.
    Probe(std::string& sharedTrace, std::string probeName) : trace(sharedTrace), name(std::move(probeName)) {}

    std::string hookedCall;
    std::function<void()> hook;

private:
    void Note(const std::string& call) {
        // The call is noted before the hook runs, so it stays in the trace even when the hook
        // throws.
        trace += name + "." + call + " ";
        if (call == hookedCall) hook();
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& trace;
    std::string name;
};

class LifeCycle : public testing::Test {
protected:
    Probe& Add(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Probe>(trace, name);
    }

    static void Hook(Probe& probe, std::string call, std::function<void()> hook) {
        probe.hookedCall = std::move(call);
        probe.hook = std::move(hook);
    }

    std::string Taken() { return std::exchange(trace, {}); }

    std::string Frame() {
        trace.clear();
        scene.RunFrame(0.1);
        return Taken();
    }

    // Declared before the scene and so destroyed after it: probes that are still alive when the
    // scene goes can write here.
    std::string trace;
    Scene scene;
};

Routine Inner(std::string& trace) {
    trace += "inner ";
    co_await Wait::NextFrame;
    trace += "inner-again ";
}

// The unnamed parameter lives in the coroutine's frame, so the pointer's use count tells whether
// that frame has been freed.
Routine Outer(std::string& trace, std::shared_ptr<int> /*held*/) {
    co_await Inner(trace);
    trace += "outer ";
    co_await Wait::EndOfFrame;
    trace += "end-of-frame ";
    // The loop has no end of its own: the routine stops only when its owner is destroyed.
    for (;;) {
        co_await Wait::NextFrame;
        trace += "tick ";
    }
}

Routine Faulty() {
    co_await Wait::NextFrame;
    throw std::runtime_error("a faulty routine");
}

}  // namespace

TEST_F(LifeCycle, NothingWakesBeforeTheSceneAndWhatIsSwitchedOffMeanwhileSleepsOn) {
    Probe& first = Add("a");
    Probe& rig = Add("rig");
    Add("part", &rig.Object());
    // The hook switches rig off after waking has begun but before its turn, so neither rig nor its
    // child wakes with the scene.
    Hook(first, "awake", [&] { rig.Object().SetActive(false); });
    EXPECT_EQ(Taken(), "");

    scene.Wake();
    EXPECT_EQ(Taken(), "a.awake a.enable ");
    EXPECT_EQ(scene.FindAll<Probe>().size(), 1U);
    EXPECT_EQ(scene.FindAll<Probe>(Lookup::IncludeInactive).size(), 3U);

    rig.Object().SetActive(true);
    EXPECT_EQ(Taken(), "rig.awake rig.enable part.awake part.enable ");
    // Start waits for the first frame, and all the starts come before the first update.
    EXPECT_EQ(Frame(), "a.start rig.start part.start a.update rig.update part.update ");
}

TEST_F(LifeCycle, AnUpdateMayAddDisableDestroyAndThrow) {
    scene.Wake();
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    Frame();

    Hook(a, "update", [&] {
        // Without this the hook would run again, and throw again, in the second frame.
        a.hookedCall.clear();
        Add("new");
        b.SetEnabled(false);
        c.Object().Destroy();
        c.Object().Destroy();
        throw std::runtime_error("a faulty update");
    });
    // b is disabled before its turn and misses its update, while the doomed c still gets one and
    // leaves at the frame's end, once, although it was destroyed twice. The new probe wakes at
    // once but starts a frame later.
    EXPECT_EQ(Frame(), "a.update new.awake new.enable b.disable c.update c.disable c.destroy ");
    EXPECT_EQ(Frame(), "new.start a.update new.update ");
}

TEST_F(LifeCycle, RefsStandUntilTheFramesEndAndThenReadAsNone) {
    scene.Wake();
    const Ref parent = &Add("parent");
    const Ref child = &Add("child", &parent->Object());
    const Ref label = &Add("label");
    const Ref childObject = &child->Object();
    // This destroys another object while the doomed ones are being cleared away, and label must
    // still go within the same frame.
    Hook(*child, "destroy", [&] { label->Object().Destroy(); });
    Frame();

    parent->Object().Destroy();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsDoomed());
    // All the disables of the doomed family come before its first destroy, with the parent ahead
    // of the child.
    EXPECT_THAT(Frame(), testing::EndsWith("parent.disable child.disable parent.destroy child.destroy "
                                           "label.disable label.destroy "));
    EXPECT_FALSE(parent || child || label || childObject);
    EXPECT_TRUE(scene.Objects().empty());
    EXPECT_EQ(scene.Find<Probe>(Lookup::IncludeInactive), nullptr);
}

TEST_F(LifeCycle, ARoutineRunsAtOnceWaitsForAnotherAndDiesWithItsComponent) {
    scene.Wake();
    Probe& owner = Add("a");
    const auto held = std::make_shared<int>();
    Frame();

    // Started first, so that its exception in the next frame comes before the other routine's
    // turn, which must still follow.
    owner.StartRoutine(Faulty());
    owner.StartRoutine(Outer(trace, held));
    // StartRoutine runs the body up to its first wait, through the nested routine as well.
    EXPECT_EQ(Taken(), "inner ");
    EXPECT_EQ(Frame(), "a.update inner-again outer end-of-frame ");

    owner.Destroy();
    // Destroying takes effect at the frame's end, so the owner still gets an update and its
    // routine one more tick.
    EXPECT_EQ(Frame(), "a.update tick a.disable a.destroy ");
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LifeCycle, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyChangeIt) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vector3(0, 0, 1)));

    parent.SetLocalPose({{1, 0, 0}, YawRotation(90)});
    parent.SetLocalScale(Vector3(2));
    // The child's (0, 0, 1) is scaled to 2, turned onto +x and moved by 1, which gives x = 3.
    EXPECT_THAT(child.Position(), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(child.InverseTransformPoint({5, 0, 0}), IsNear(Vector3(0, 0, 1)));

    SceneObject& other = SceneObject::Create("other");
    other.SetLocalPose({{0, 1, 0}, Euler(30, 0, 0)});
    other.SetLocalScale(Vector3(4));
    // A change of parent keeps the world pose and size: the world scale of 2 under a parent of 4
    // becomes a local 0.5.
    child.SetParent(&other);
    EXPECT_THAT(child.Position(), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(0.5f)));
    // child now hangs below other, so this would close a loop.
    EXPECT_THROW(other.SetParent(&child), std::invalid_argument);
}

}  // namespace engine
