/*
 * Runs an Animator on a one-node model in a live scene and tells from the node's height which clip
 * is showing. The four clips hold heights 1 to 4 in the order of their indices 0 to 3 and the node
 * starts at -1, so a height in between shows a blend. The last test samples a channel without a
 * scene.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "support/Near.h"

namespace engine {
namespace {

using Interpolation = AnimationChannel::Interpolation;
using Target = AnimationChannel::Target;

/// Holds node 0 at a height for one second.
AnimationClip Holding(std::string name, float height) {
    return {std::move(name), {{0, Target::Position, Interpolation::Linear, {1.0f}, {{0, height, 0, 0}}}}};
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        node.SetLocalPosition({0, -1, 0});
        const std::vector clips{Holding("Stand", 1), Holding("Walk", 2), Holding("Chat", 3), Holding("Wave", 4)};
        animator.SetModel(std::make_shared<std::vector<AnimationClip>>(clips), {&node});
        scene.Wake();
    }

    float HeightAfter(float seconds) {
        // Rounding keeps a product just under a whole number from losing a frame: 0.9 s is 18
        // frames of 0.05 s.
        for (int frame = 0; frame < RoundToInt(seconds * 20.0f); ++frame) scene.RunFrame(0.05);
        return node.LocalPosition().y;
    }

    Scene scene;
    SceneObject& node = SceneObject::Create("Node");
    Animator& animator = SceneObject::Create("Model").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TheFirstClipPlaysUnlessRulesAreAuthored) {
    EXPECT_EQ(HeightAfter(0.5f), 1.0f);
    animator.loops = {{"Talk", 2}};
    EXPECT_EQ(HeightAfter(0.5f), -1.0f);
}

TEST_F(AnimatorTest, TheFirstLoopThatIsOnPlaysAndChangesNeverJump) {
    animator.idle = 0;
    animator.loops = {{"Speed", 1, 0.05f}, {"Talk", 2}};
    EXPECT_EQ(HeightAfter(0.5f), 1.0f);

    // Each change fades over 0.2 s from the height shown at that moment: halfway from 1 to 3 is 2,
    // then halfway from that 2 back to 1 is 1.5.
    animator.SetBool("Talk", true);
    EXPECT_NEAR(HeightAfter(0.1f), 2.0f, 1e-4f);
    animator.SetBool("Talk", false);
    EXPECT_NEAR(HeightAfter(0.1f), 1.5f, 1e-4f);

    animator.SetBool("Talk", true);
    animator.SetFloat("Speed", 0.3f);
    // Both loops are on, as 0.3 exceeds the threshold of 0.05, and the one listed first wins.
    EXPECT_EQ(HeightAfter(0.5f), 2.0f);
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceAndOutlivesItsNodes) {
    animator.idle = 0;
    animator.triggers = {{"Hello", 3}};
    animator.SetTrigger("Hello");
    animator.SetTrigger("Unknown");
    EXPECT_EQ(HeightAfter(0.9f), 4.0f);
    EXPECT_EQ(HeightAfter(0.5f), 1.0f);

    animator.SetTrigger("Hello");
    node.Destroy();
    scene.RunFrame(0.05);
    scene.RunFrame(0.05);
    EXPECT_EQ(animator.CurrentClip(), "Wave");
}

TEST(AnimationChannelTest, KeysAreJoinedAsTheirInterpolationSays) {
    const auto xAt = [](Interpolation interpolation, const std::vector<float>& xs, float seconds) {
        AnimationChannel channel{0, Target::Position, interpolation, {1.0f, 3.0f}};
        // A cubic key takes three entries, slope in, value and slope out, so six of them serve the
        // two keys.
        for (const float x : xs) channel.values.emplace_back(x, 0, 0, 0);
        NodePose node;
        channel.Apply(seconds, node);
        return node.pose.position.x;
    };
    EXPECT_EQ(xAt(Interpolation::Linear, {2, 6}, 0.0f), 2.0f);
    EXPECT_EQ(xAt(Interpolation::Linear, {2, 6}, 1.5f), 3.0f);
    EXPECT_EQ(xAt(Interpolation::Linear, {2, 6}, 9.0f), 6.0f);
    EXPECT_EQ(xAt(Interpolation::Step, {2, 6}, 2.9f), 2.0f);
    // The values and slopes of t³.
    EXPECT_FLOAT_EQ(xAt(Interpolation::CubicSpline, {0, 1, 3, 27, 27, 0}, 1.5f), 3.375f);
}

}  // namespace
}  // namespace engine
