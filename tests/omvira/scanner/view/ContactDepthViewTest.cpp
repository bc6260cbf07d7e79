/*
 * Checks where depth patches are laid under placed objects, how large they are and how many
 * heights are served. Objects are put on holders, the view is refreshed with the whole list, and
 * the drawn patches are then found by name in the scene. The fixture keeps the list, so destroyed
 * objects stay in it as dead references.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "omvira/content/OmviraObject.h"
#include "omvira/scanner/view/ContactDepthView.h"
#include "support/Near.h"

namespace omvira {
namespace {

class ContactDepth : public testing::Test {
protected:
    ContactDepth() { scene.Wake(); }

    /// An object without renderers, on a holder there.
    SceneObject& Place(const Vector3& position) {
        SceneObject& holder = SceneObject::Create("Holder");
        holder.SetPosition(position);
        SceneObject& object = SceneObject::Create("Object", &holder);
        objects.emplace_back(&object.AddComponent<OmviraObject>());
        return object;
    }

    /// Around all patches of each group that is drawn.
    std::vector<Bounds> Patches() {
        std::vector<Bounds> patches;
        for (const MeshRenderer* step : scene.FindAll<MeshRenderer>()) {
            if (step->Object().Name() == "Depth Write" && step->Enabled()) patches.push_back(step->WorldBounds());
        }
        return patches;
    }

    Scene scene;
    std::vector<Ref<OmviraObject>> objects;
    ContactDepthView view{Material::Create(std::make_shared<Shader>())};
};

TEST_F(ContactDepth, APatchLiesOnTheSupportAndReachesBeyondWhatIsDrawn) {
    // An object that draws nothing still gets a patch, 0.3 m square. The body is an upright quad 1
    // m wide, so its patch is 1.0 + 0.3 = 1.3 m by 0 + 0.3 m. The disabled quad of 9 m does not
    // count, and the patch stays at the holder's 0.74 m although the object floats 0.3 m higher.
    Place({5.0f, 0.0f, 0.0f});
    SceneObject& raised = Place({1.0f, 0.74f, 2.0f});
    raised.SetLocalPosition({0.0f, 0.3f, 0.0f});
    CreateQuad("Body", &raised, nullptr).Object().SetLocalScale({1.0f, 0.5f, 1.0f});
    MeshRenderer& hidden = CreateQuad("Hidden", &raised, nullptr);
    hidden.Object().SetLocalScale(Vector3(9.0f));
    hidden.SetEnabled(false);

    view.Refresh(objects);
    const std::vector<Bounds> patches = Patches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_THAT(patches[0].Size(), IsNear(Vector3(0.3f, 0.0f, 0.3f)));
    EXPECT_THAT(patches[1].Size(), IsNear(Vector3(1.3f, 0.0f, 0.3f)));
    EXPECT_THAT(patches[1].Center(), IsNear(Vector3(1.0f, 0.74f, 2.0f)));
}

TEST_F(ContactDepth, ServesFourHeightsInTheOrderOfTheObjectsAndReusesTheirGroups) {
    // The three heights near 0.72 m take two groups, and 0 and 0.3 take the other two. That makes
    // 3 + 1 + 1 = 5 patches; the object at 1.0 m comes last and gets none.
    for (const float height : {0.721f, 0.724f, 0.726f, 0.0f, 0.3f, 1.0f}) Place({0.0f, height, 0.0f});
    view.Refresh(objects);
    EXPECT_EQ(view.GroupCount(), 4);
    EXPECT_EQ(view.PatchCount(), 5);

    view.Clear();
    EXPECT_TRUE(Patches().empty());

    objects[0]->Object().SetActive(false);
    objects[1]->Object().Destroy();
    // Destroying takes effect with the next frame, so one must run before the refresh.
    scene.RunFrame(0.1);
    // The inactive, the destroyed and the skipped object free both groups near 0.72 m, so the one
    // at 1.0 m is now served.
    view.Refresh(objects, [&](const OmviraObject& object) { return &object == objects[2]; });
    ASSERT_EQ(Patches().size(), 3u);
    EXPECT_NEAR(Patches()[2].Center().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace omvira
