#pragma once

#include "omvira/scanner/view/DrawnPart.h"

namespace omvira {

class SurfaceDepthMaterials;

/// The three draws of one mesh that together write its depth.
class DepthSteps {
public:
    /// They draw nothing until they are given a slot.
    DepthSteps(SceneObject& parent, const MeshPtr& mesh);

    /// `NoSlot` takes their materials away.
    void UseSlot(SurfaceDepthMaterials& pool, int slot);
    /// Also to be called after the mesh was refilled.
    void SetMesh(const MeshPtr& mesh);
    void SetVisible(bool value);

private:
    DrawnPart mark;
    DrawnPart unmark;
    DrawnPart write;
};

}  // namespace omvira
