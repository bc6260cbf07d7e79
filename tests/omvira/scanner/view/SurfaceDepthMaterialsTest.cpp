/*
 * Checks the pool that lends numbered slots for steady surface depth, each with three materials
 * made from one source: mark, unmark and write. One test follows the slots through acquiring and
 * releasing, the other compares the render state of one slot's materials with a table. The three
 * steps share the stencil and depend on being drawn in that order, which their queues ensure.
 */
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Scene.h"
#include "omvira/scanner/view/SurfaceDepthMaterials.h"
#include "support/Near.h"

namespace omvira {
namespace {

class SurfaceDepthPool : public testing::Test {
protected:
    // The scene keeps a pointer to the library, so the library comes first and is destroyed last.
    // The source comes after both, since its shader has to be found by name.
    ShaderLibrary shaders{OMVIRA_SOURCE_DIR "/assets/shaders"};
    Scene scene{{.shaders = &shaders}};
    MaterialPtr source = Material::Create(Shader::Find("Halvorn Omvira/Surface Depth"));
};

TEST_F(SurfaceDepthPool, HandsOutTheLowestFreeSlotAndIgnoresWhatIsNoSlot) {
    SurfaceDepthMaterials pool(source);
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(pool.Acquire(), slot);
    EXPECT_EQ(pool.Acquire(), SurfaceDepthMaterials::NoSlot);

    // Slots run from 0 to 7, so -1 and 8 must change nothing. Only 3 is given back, which leaves 7
    // of 8 in use and makes 3 the lowest free one.
    for (const int slot : {-1, 8, 3}) pool.Release(slot);
    EXPECT_EQ(pool.UsedCount(), 7);
    EXPECT_EQ(pool.Acquire(), 3);

    SurfaceDepthMaterials none(nullptr);
    EXPECT_FALSE(none.IsAvailable());
    EXPECT_EQ(none.Acquire(), SurfaceDepthMaterials::NoSlot);
}

TEST_F(SurfaceDepthPool, GivesEachStepOfASlotItsOwnQueueAndRenderState) {
    SurfaceDepthMaterials pool(source, RenderOrder::ContactDepth, RenderOrder::ContactDepthSlots);
    for (int i = 0; i < 2; ++i) std::ignore = pool.Acquire();
    const int slot = pool.Acquire();
    // The table below holds for slot 2 alone, so the test stops here if another one came. Slot 0
    // would not show whether queues move on with the slot.
    ASSERT_EQ(slot, 2);
    const struct {
        const MaterialPtr& material;
        const char* name;
        int queue;
        float direction, pushBack, zWrite;
        CompareFunction zTest, stencilComp;
        StencilOperation stencilPass;
    } steps[] = {
        {pool.Mark(slot), "Surface Depth Mark (1946)", 1946, 1.0f, 0.0f, 0.0f, CompareFunction::LessEqual,
         CompareFunction::Always, StencilOperation::Replace},
        {pool.Unmark(slot), "Surface Depth Unmark (1947)", 1947, -1.0f, 0.0f, 0.0f, CompareFunction::LessEqual,
         CompareFunction::Equal, StencilOperation::Zero},
        {pool.Write(slot), "Surface Depth Write (1948)", 1948, 0.0f, 0.004f, 1.0f, CompareFunction::Always,
         CompareFunction::Equal, StencilOperation::Zero},
    };
    for (const auto& step : steps) {
        const Material& material = *step.material;
        EXPECT_EQ(material.Name(), step.name);
        EXPECT_EQ(material.RenderQueue(), step.queue);
        EXPECT_EQ(material.Get<float>("_Direction"), step.direction) << step.name;
        EXPECT_EQ(material.Get<float>("_PushBack"), step.pushBack) << step.name;
        EXPECT_EQ(material.Get<float>(Property::ZWrite), step.zWrite) << step.name;
        EXPECT_EQ(material.Get<float>(Property::ZTest), static_cast<float>(step.zTest)) << step.name;
        EXPECT_EQ(material.Get<float>(Property::StencilComp), static_cast<float>(step.stencilComp)) << step.name;
        EXPECT_EQ(material.Get<float>(Property::StencilPass), static_cast<float>(step.stencilPass)) << step.name;
        EXPECT_EQ(material.Get<float>("_MaxPull"), SurfaceDepthMaterials::MaxPull) << step.name;
    }

    pool.Release(slot);
    EXPECT_EQ(pool.Acquire(), slot);
    EXPECT_EQ(pool.Write(slot), steps[2].material) << "a slot keeps its materials";
}

}  // namespace
}  // namespace omvira
