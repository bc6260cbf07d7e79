#pragma once

/// The render queues of the system's layers. All lie between the camera background and opaque content.
namespace omvira::RenderOrder {

inline constexpr int SurfaceDepthQueuesPerSlot = 3;  ///< mark, unmark, write

inline constexpr int ContactDepth = 1940;
inline constexpr int ContactDepthSlots = 4;
inline constexpr int SurfaceDepth = 1952;
inline constexpr int SurfaceDepthSlots = 8;
inline constexpr int CameraImage = 1980;
inline constexpr int VirtualGround = 1985;
inline constexpr int RoomOccluder = 1988;
inline constexpr int PortalMask = 1989;
inline constexpr int PlaneFill = 1990;
inline constexpr int PlaneOutline = 1991;
inline constexpr int ObstacleFill = 1992;
inline constexpr int ObstacleOutline = 1993;
inline constexpr int SurfaceMark = 1995;

}  // namespace omvira::RenderOrder
