/*
 * Plays and stops a particle system in a running scene and reads the particles' heights from the
 * draw list it submits. Time adds up across the checks, so their order matters.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "support/Near.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

TEST(ParticleSystemTest, FillsItsBoxFromTheTopAndRunsOutAtTheBottom) {
    Scene scene;
    auto& rain = SceneObject::Create("Rain").AddComponent<ParticleSystem>();
    rain.material = Material::Create(std::make_shared<Shader>());
    rain.size = {1, 2, 1};
    rain.count = 100;
    rain.fallSeconds = 1.0f;
    scene.Wake();

    const auto heightsAfter = [&](double seconds) {
        scene.RunFrame(seconds);
        DrawList list;
        rain.Submit(list);
        std::vector<float> heights;
        for (const DrawItem& item : list.items) {
            for (const Matrix4x4& instance : item.instances) heights.push_back(instance[3].y);
        }
        return heights;
    };

    EXPECT_THAT(heightsAfter(3.0), IsEmpty());
    rain.Play();
    // 100 particles over a fall of 1 s enter 0.01 s apart, at 0, 0.01 and so on to 0.50, which
    // makes 51. The oldest has fallen 1.01 of the 2 units. The odd 0.005 s keeps the count off a
    // boundary.
    EXPECT_THAT(heightsAfter(0.505), AllOf(SizeIs(51), Each(Ge(0.98f))));
    rain.Play();
    EXPECT_THAT(heightsAfter(5.0), AllOf(SizeIs(100), Each(AllOf(Ge(0.0f), Le(2.0f)))));
    rain.Stop();
    EXPECT_FALSE(rain.IsPlaying());
    EXPECT_THAT(heightsAfter(0.5), AllOf(SizeIs(50), Each(Le(1.0f))));
    // A second Stop must not restart the running out: 0.5 + 0.51 s since the first one exceeds a
    // whole fall.
    rain.Stop();
    EXPECT_THAT(heightsAfter(0.51), IsEmpty());
}

}  // namespace
}  // namespace engine
