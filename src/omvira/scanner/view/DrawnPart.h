#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "omvira/Prelude.h"

namespace engine {
struct MeshData;
}

namespace omvira {

/// A child object that draws one mesh, while it is shown and has vertices and a material. The child goes with the part.
class DrawnPart {
public:
    /// Makes a mesh of its own unless it is given one to share.
    DrawnPart(SceneObject& parent, const std::string& name, MaterialPtr material, MeshPtr sharedMesh = nullptr);
    DrawnPart(const DrawnPart&) = delete;
    DrawnPart& operator=(const DrawnPart&) = delete;
    ~DrawnPart();

    /// None once the scene has destroyed it.
    [[nodiscard]] SceneObject* Object() const;

    void Apply(const MeshData& data);
    void Clear();
    /// Also to be called after a shared mesh was refilled.
    void SetMesh(MeshPtr value);
    void SetMaterial(MaterialPtr value);

    /// Two switches, for the model and for the user: either one hides it.
    void SetShown(bool value);
    void SetVisible(bool value);

private:
    void Refresh();

    Ref<MeshRenderer> renderer;
    bool shown = true;
};

}  // namespace omvira
