#pragma once

#include <string_view>

namespace engine {

/// Queues draw in ascending order; from `FirstSorted` on, each draws far to near.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Opaque = 2000;
inline constexpr int FirstSorted = 2501;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// Float properties that set the state of a draw. A shader that lacks one gets the default named here.
namespace Property {
inline constexpr std::string_view Cull = "_Cull";                ///< `CullMode`: Back
inline constexpr std::string_view ZTest = "_ZTest";              ///< `CompareFunction`: LessEqual
inline constexpr std::string_view ZWrite = "_ZWrite";            ///< 0 or 1: 1
inline constexpr std::string_view ColorWrite = "_ColorWrite";    ///< 0 or 1: 1
inline constexpr std::string_view Blend = "_Blend";              ///< 1 blends by alpha: 0
inline constexpr std::string_view StencilBit = "_StencilBit";    ///< reference and both masks: 0, no stencil
inline constexpr std::string_view StencilComp = "_StencilComp";  ///< `CompareFunction`: Always
inline constexpr std::string_view StencilPass = "_StencilPass";  ///< `StencilOperation` where both tests pass: Keep
}  // namespace Property

enum class CullMode { Off, Front, Back };
enum class CompareFunction { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace };

}  // namespace engine
