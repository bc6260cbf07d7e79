#pragma once

#include <memory>

/// The engine's most used types, for headers that only hold or pass them.
namespace engine {

class AuthoredValue;
class Camera;
class Collider;
class Component;
class Fields;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class Texture;
struct AudioClip;
struct DrawList;
struct Prefab;
struct Shader;
struct VideoClip;

/// Assets are shared: each lives as long as anything uses it.
using AudioClipPtr = std::shared_ptr<const AudioClip>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using PrefabPtr = std::shared_ptr<const Prefab>;
using ShaderPtr = std::shared_ptr<const Shader>;
using TexturePtr = std::shared_ptr<Texture>;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace engine
