/*
 * Keeps three parts that share one mesh in step by handing each change of slot, mesh or visibility
 * to all of them, so that they differ only in the material the pool gives them.
 */
#include "omvira/scanner/view/DepthSteps.h"

#include "omvira/scanner/view/SurfaceDepthMaterials.h"

namespace omvira {

DepthSteps::DepthSteps(SceneObject& parent, const MeshPtr& mesh)
    : mark(parent, "Depth Mark", nullptr, mesh),
      unmark(parent, "Depth Unmark", nullptr, mesh),
      write(parent, "Depth Write", nullptr, mesh) {}

void DepthSteps::UseSlot(SurfaceDepthMaterials& pool, int slot) {
    // Without a slot the pool is not asked, and the null materials turn the renderers off.
    const bool hasSlot = slot != SurfaceDepthMaterials::NoSlot;
    mark.SetMaterial(hasSlot ? pool.Mark(slot) : nullptr);
    unmark.SetMaterial(hasSlot ? pool.Unmark(slot) : nullptr);
    write.SetMaterial(hasSlot ? pool.Write(slot) : nullptr);
}

void DepthSteps::SetMesh(const MeshPtr& mesh) {
    for (DrawnPart* part : {&mark, &unmark, &write}) part->SetMesh(mesh);
}

void DepthSteps::SetVisible(bool value) {
    for (DrawnPart* part : {&mark, &unmark, &write}) part->SetVisible(value);
}

}  // namespace omvira
