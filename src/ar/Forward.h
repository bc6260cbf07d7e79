#pragma once

/// The AR layer's types, for headers that only hold or pass them.
namespace ar {

class Anchor;
class AnchorManager;
class CameraBackground;
class CameraManager;
class Occlusion;
class Origin;
class Plane;
class PlaneManager;
class PointCloudManager;
class Provider;
class RaycastManager;
class Session;
class TrackedImage;
class TrackedImageManager;

}  // namespace ar
